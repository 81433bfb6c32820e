/*
 * Carries the ball field over a page reload through the browser's local storage. Keep packs three
 * stored values into one JSON text; LayBack takes it out, checks it and commits the values to
 * Prefs. Keep reads Prefs and not the live field, so it copies what Save has written by then.
 */
#include "app/web/PageField.h"

#include <emscripten/emscripten.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "engine/platform/Prefs.h"
#include "game/play/BallItemControl.h"
#include "game/play/GameManager.h"

namespace {

constexpr const char* kField = "ItemRoot";
constexpr const char* kHeld = "NewBall";
constexpr const char* kTarget = "LockBall";

EM_JS(void, pellix_keep_field, (const char* json), {
    if (!window.PellixOwner || !PellixOwner.owns()) return;
    try {
        localStorage.setItem("pellix-left-field", UTF8ToString(json));
    } catch (e) {
        console.warn("Pellix: the field could not be kept as the page was left", e);
    }
});

// The kept copy in memory the caller frees, or null.
EM_JS(char*, pellix_take_field, (), {
    var json = null;
    try {
        json = localStorage.getItem("pellix-left-field");
        // Removed before the text is checked, so a broken copy is not met again at the next start.
        localStorage.removeItem("pellix-left-field");
    } catch (e) {
        return 0;
    }
    if (json === null) return 0;
    var size = lengthBytesUTF8(json) + 1;
    var text = _malloc(size);
    stringToUTF8(json, text, size);
    return text;
});

EM_JS(void, pellix_forget_field, (), {
    try {
        if (window.PellixOwner && PellixOwner.owns()) localStorage.removeItem("pellix-left-field");
    } catch (e) {
    }
});

// A whole number of the 32-bit range under `key`.
bool ReadInt(const engine::Json& kept, const char* key, int32_t& value) {
    if (!kept.Has(key) || !kept.Get(key).IsNumber()) return false;
    const double number = kept.GetNumber(key);
    // Written as a negated range test so that NaN fails too; trunc then refuses fractions, as 3.5
    // becomes 3 and differs. Both must pass before the cast, which is undefined for a double
    // outside the range.
    if (!(number >= INT32_MIN && number <= INT32_MAX) || std::trunc(number) != number) return false;
    value = static_cast<int32_t>(number);
    return true;
}

}  // namespace

namespace PageField {

void Save() {
    // The two parts are written independently, so a missing manager does not hold back the field.
    if (GameManager* manager = GameManager::Instance()) manager->SaveBallToLocal();
    if (BallItemControl* field = BallItemControl::instance.Get()) field->WriteField();
}

void Keep() {
    engine::Json kept = engine::Json::Object();
    kept.Set(kField, engine::Prefs::GetString(kField));
    kept.Set(kHeld, engine::Prefs::GetInt(kHeld));
    kept.Set(kTarget, engine::Prefs::GetInt(kTarget));
    pellix_keep_field(kept.Dump().c_str());
}

void LayBack() {
    char* text = pellix_take_field();
    if (!text) return;
    const auto kept = engine::Json::Parse(text);
    // The parsed value no longer needs the text, and freeing it here covers the early return
    // below.
    std::free(text);
    int32_t held = 0, target = 0;
    // All three values are checked before the first is stored, so a bad copy leaves Prefs as it
    // was instead of half replaced.
    if (!kept || !kept->IsObject() || !kept->Has(kField) || !kept->Get(kField).IsString() ||
        !ReadInt(*kept, kHeld, held) || !ReadInt(*kept, kTarget, target)) {
        engine::LogWarning("PageField: the field kept as the page was left is not one; it is dropped");
        return;
    }
    // The game reads the field as outside input when it lays it out (unknown kinds, balls outside
    // the box are skipped), as it does the stored one.
    engine::Prefs::SetString(kField, kept->Get(kField).AsString());
    engine::Prefs::SetInt(kHeld, held);
    engine::Prefs::SetInt(kTarget, target);
    engine::Prefs::Commit();
}

void Forget() { pellix_forget_field(); }

}  // namespace PageField
