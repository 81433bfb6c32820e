/*
 * Registers one handler per host callback name on a new scene object, each appending to the same
 * list, so the order across different callbacks is kept.
 */
#include "support/host_CallbackRecorder.h"

#include "engine/core/GameObject.h"

HostCallbackRecorder* HostCallbackRecorder::Create(const std::string& name) {
    auto* recorder = engine::GameObject::Create(name)->AddComponent<HostCallbackRecorder>();
    // The handlers keep the bare `method` pointer, which stays valid because it points to a string
    // literal.
    for (const char* method : {"MoneyCallback", "VideoCallback", "TaskCallBack", "onLevelClose", "onCompleteCallBack",
                               "onTXCallBack", "onTaskCallBack", "VessaBackPressed"})
        recorder->RegisterMessage(method, [recorder, method](const std::string& text) {
            recorder->received.push_back(std::string(method) + ":" + text);
        });
    return recorder;
}
