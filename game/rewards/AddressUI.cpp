/*
 * Copies three stored texts into the input fields at start and back to the store on saving, using
 * the same keys both ways; a field that is not set is skipped.
 */
#include "game/rewards/AddressUI.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/InputField.h"
#include "game/play/GameManager.h"

namespace {
// Renaming a key would orphan the text players have already saved under it.
constexpr const char* kPeople = "peopleInput";
constexpr const char* kPhone = "phoneInput";
constexpr const char* kAddress = "addressInput";
}  // namespace

// Start runs once, so reopening the form shows what the fields last held, not a fresh read.
void AddressUI::Start() {
    if (peopleInput) peopleInput->SetTextWithoutNotify(engine::Prefs::GetString(kPeople));
    if (phoneInput) phoneInput->SetTextWithoutNotify(engine::Prefs::GetString(kPhone));
    if (addressInput) addressInput->SetTextWithoutNotify(engine::Prefs::GetString(kAddress));
}

void AddressUI::OnSaveClick() {
    if (GameManager* manager = GameManager::Instance()) manager->ShowTip(SAVED_TIP);
    if (peopleInput) engine::Prefs::SetString(kPeople, peopleInput->text());
    if (phoneInput) engine::Prefs::SetString(kPhone, phoneInput->text());
    if (addressInput) engine::Prefs::SetString(kAddress, addressInput->text());
    gameObject()->SetActive(false);
}
