#include "game/play/WebGetJson.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/Http.h"
#include "game/foundation/AppSettings.h"
#include "game/play/GameManager.h"
#include "game/play/GamePanel.h"
#include "game/play/ItemSpawner.h"

void WebGetJson::Awake() { StartCoroutine(GetConfig(AppSettings::Current().remoteConfigBaseUrl + CONFIG_PATH)); }

engine::Routine WebGetJson::GetConfig(std::string url) {
    auto answer = std::make_shared<std::optional<engine::HttpResult>>();
    engine::HttpOptions options;
    options.maxBodyBytes = MAX_DOCUMENT_BYTES;
    engine::Http::Get(url, [answer](const engine::HttpResult& result) { *answer = result; }, options);
    auto answered = [answer] { return answer->has_value(); };
    co_await engine::WaitUntil(answered);
    engine::LogInfo("json===", (*answer)->body);
    // No answer, an error status or a body past the cap applies nothing, even when the body
    // reads as the document: a failing server's page must not retune the game.
    if (!(*answer)->isError) Apply((*answer)->body);
}

void WebGetJson::Apply(const std::string& body) {
    const std::optional<ConfigData> data = ConfigData::Parse(body);
    if (!data) return;
    configData = *data;
    if (GamePanel* hud = GamePanel::instance.Get()) {
        hud->HongbaoTime = data->adicon;
        hud->ADconfig = data->config;
    }
    if (ItemSpawner* spawner = ItemSpawner::Instance()) spawner->chance = data->redpackball;
    if (GameManager* manager = GameManager::Instance()) {
        // An interval below one merge would fill the bar by a division by zero or backwards:
        // the interval in place stays.
        if (data->levelInterval >= 1) {
            manager->levelInterval = data->levelInterval;
            manager->xpValue = 1.0f / static_cast<float>(data->levelInterval);
        } else {
            engine::LogWarning("WebGetJson: \"levelInterval\" ", data->levelInterval, " fills no level bar; keeping ",
                               manager->levelInterval);
        }
    }
}
