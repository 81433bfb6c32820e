#pragma once
// WebGetJson: fetches the remote configuration once per load of the game scene and pushes its
// values into the HUD, the spawner and the game manager. Until the answer comes, and when it
// never comes or cannot be read, the values already in place stay (ConfigData's defaults, and no
// red-envelope balls). A key the document lacks applies 0, except a "levelInterval" below 1.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "game/host/ConfigData.h"

class WebGetJson : public engine::MonoBehaviour {
public:
    static constexpr const char* CONFIG_PATH = "/config/com.korvanta.pellix/cv1.json";
    static constexpr size_t MAX_DOCUMENT_BYTES = 64 * 1024;

    ConfigData configData;

    void Awake() override;

    // Applies a fetched body: the document's values when it reads as one, nothing otherwise.
    void Apply(const std::string& body);

private:
    engine::Routine GetConfig(std::string url);
};
