#pragma once
// AddressUI: the form in which the player keeps a contact name, a phone number and a postal
// address. It shows what was saved when it first opens; saving stores the three texts as typed
// and closes the form.
#include "engine/core/MonoBehaviour.h"

namespace engine {
class InputField;
}

class AddressUI : public engine::MonoBehaviour {
public:
    static constexpr const char* SAVED_TIP = "保存成功";

    engine::InputField* peopleInput = nullptr;
    engine::InputField* phoneInput = nullptr;
    engine::InputField* addressInput = nullptr;

    void Start() override;
    void OnSaveClick();
};
