#include "engine/backend/web/WebPage.h"

#include <emscripten/emscripten.h>

#include "engine/input/Input.h"

namespace engine {
namespace {

EM_JS(void, pellix_install_page_handlers, (), {
    // Sound: SDL"s audio context starts suspended until the player touches the page.
    var unlock = function() {
        var context = Module.SDL2 && Module.SDL2.audioContext;
        if (context && context.state === "suspended") context.resume();
    };
    ["pointerdown", "touchend", "mousedown", "keydown"].forEach(function(type) {
        window.addEventListener(type, unlock, {capture: true, passive: true});
    });
    // Back: one history entry of our own; going back from it is the back key, and it is put back.
    history.pushState({pellix: true}, "");
    window.addEventListener("popstate", function() {
        _pellix_back();
        history.pushState({pellix: true}, "");
    });
    // Saved data: written back when the page goes away or out of sight.
    var persist = function() { if (Module.pellixPersist) Module.pellixPersist(); };
    window.addEventListener("pagehide", persist);
    document.addEventListener("visibilitychange", function() {
        if (document.visibilityState === "hidden") persist();
    });
});

}  // namespace

void WebPage::Install() { pellix_install_page_handlers(); }

}  // namespace engine

extern "C" EMSCRIPTEN_KEEPALIVE void pellix_back() { engine::Input::InjectKey(engine::KeyCode::Escape); }
