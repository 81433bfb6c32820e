#include "engine/backend/web/WebHost.h"

#include <emscripten/emscripten.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/platform/NativeHost.h"

namespace engine {
namespace {

// The most an answer may carry, in bytes of UTF-8 (web/pellix-page.js holds the page's messages to
// the same); a longer one is no answer.
constexpr int kLongestAnswer = 65536;

// The answer in memory the caller frees, or null for no answer.
EM_JS(char*, pellix_call_page_host, (const char* method, const char* arg, int hasArg, int longest), {
    var bridge = window.VessaRequest;
    var name = UTF8ToString(method);
    if (!bridge || typeof bridge.callStatic !== "function") {
        console.warn("Pellix: no window.VessaRequest.callStatic for " + name);
        return 0;
    }
    var answer;
    try {
        answer = bridge.callStatic(name, hasArg ? UTF8ToString(arg) : null);
    } catch (e) {
        console.error("Pellix: VessaRequest.callStatic(" + name + ") threw", e);
        return 0;
    }
    if (answer === null || answer === undefined) return 0;
    answer = String(answer);
    var size = lengthBytesUTF8(answer) + 1;
    if (size > longest + 1) {
        console.warn("Pellix: the answer to " + name + " refused: " + (size - 1) + " bytes, more than " + longest);
        return 0;
    }
    var text = _malloc(size);
    stringToUTF8(answer, text, size);
    return text;
});

}  // namespace

std::optional<std::string> WebHost::Call(const std::string& method, const std::optional<std::string>& arg) {
    char* answer = pellix_call_page_host(method.c_str(), arg ? arg->c_str() : "", arg ? 1 : 0, kLongestAnswer);
    if (!answer) return std::nullopt;
    std::string text = answer;
    std::free(answer);
    return text;
}

}  // namespace engine

// The page's way back: Pellix.send(object, method, text).
extern "C" EMSCRIPTEN_KEEPALIVE void pellix_send(const char* object, const char* method, const char* text) {
    // Null pointers become empty texts, since a std::string cannot be built from null.
    engine::NativeHost::SendMessage(object ? object : "", method ? method : "", text ? text : "");
}
