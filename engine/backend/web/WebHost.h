#pragma once
// WebHost: the native host as a page sees it, through the JavaScript bridge a host application's
// web view gives: every request goes to window.VessaRequest.callStatic(method, arg), whose answer
// is a text or null; the page sends the host's messages back with Pellix.send(object, method,
// text), queued like any host message. A missing bridge, or one that throws, answers nothing.
#include "engine/platform/IHostClass.h"

namespace engine {

class WebHost final : public IHostClass {
public:
    std::optional<std::string> Call(const std::string& method, const std::optional<std::string>& arg) override;
};

}  // namespace engine
