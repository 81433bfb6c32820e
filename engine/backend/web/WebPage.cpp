#include "engine/backend/web/WebPage.h"

#include <emscripten/emscripten.h>

#include <string>
#include <utility>

#include "engine/backend/web/WebFrameLoop.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/ApplicationFocus.h"

namespace engine {
namespace {

WebPage::Handlers g_handlers;

EM_JS(void, pellix_install_page_handlers, (), {
    // Sound: SDL's audio context starts suspended until the player touches the page; it is held
    // while the page is hidden and closed once the game has ended.
    var sound = function() { return Module.SDL2 && Module.SDL2.audioContext; };
    var wanted = function() { return !Module.pellixSilent && document.visibilityState === "visible"; };
    var unlock = function() {
        var context = sound();
        if (context && context.state === "suspended" && wanted()) context.resume();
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
    // Out of sight or left (a reload, another address, the tab closed), and back in sight.
    var seen = function() {
        var visible = document.visibilityState === "visible";
        var context = sound();
        if (context && context.state !== "closed") {
            if (!visible) context.suspend();
            else if (wanted()) context.resume();
        }
        _pellix_page_seen(visible ? 1 : 0);
    };
    document.addEventListener("visibilitychange", seen);
    window.addEventListener("pagehide", function() {
        _pellix_page_seen(0);
        _pellix_page_left();
    });
    window.addEventListener("pageshow", function(event) { if (event.persisted) seen(); });
});

EM_JS(void, pellix_silence, (), {
    Module.pellixSilent = true;
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state !== "closed") context.close();
});

EM_JS(void, pellix_tell_ended, (), {
    if (Module.pellixEnded) Module.pellixEnded();
});

// No more frames, no more sound.
void Silence() {
    WebFrameLoop::Stop();
    pellix_silence();
}

// The page's own opener: the address resolved against the page, in a new page that cannot
// reach back into this one; only web addresses open.
EM_JS(void, pellix_open_address, (const char* address), {
    var url;
    try {
        url = new URL(UTF8ToString(address), location.href);
    } catch (e) {
        console.warn("Pellix: not an address: " + UTF8ToString(address));
        return;
    }
    if (url.protocol !== "http:" && url.protocol !== "https:") {
        console.warn("Pellix: refused to open " + url.href + " (only web addresses open)");
        return;
    }
    window.open(url.href, "_blank", "noopener");
});

}  // namespace

void WebPage::Install(Handlers handlers) {
    g_handlers = std::move(handlers);
    Application::SetUrlOpener([](const std::string& address) { pellix_open_address(address.c_str()); },
                              Application::UrlBase::Page);
    pellix_install_page_handlers();
}

void WebPage::End() {
    Silence();
    pellix_tell_ended();
}

}  // namespace engine

extern "C" EMSCRIPTEN_KEEPALIVE void pellix_back() { engine::Input::InjectKey(engine::KeyCode::Escape); }

extern "C" EMSCRIPTEN_KEEPALIVE void pellix_page_seen(int visible) {
    if (!engine::WebFrameLoop::running()) return;
    const auto& handlers = engine::g_handlers;
    if (!visible && handlers.hiding) handlers.hiding();
    // A hidden page is a phone's activity in the background: the game pauses as for a lost
    // window, and the focus change is raised in the frame of no time that runs before it sleeps.
    engine::ApplicationFocus::SetWindowFocus(visible != 0);
    engine::WebFrameLoop::SetHidden(!visible);
    if (visible && handlers.shown) handlers.shown();
}

extern "C" EMSCRIPTEN_KEEPALIVE void pellix_page_left() {
    if (engine::WebFrameLoop::running() && engine::g_handlers.leaving) engine::g_handlers.leaving();
}

// The page's: Pellix.quit() ends the game as its own exit does; pellix_stop ends it where it stands
// (another tab has taken the game), with nothing more written.
extern "C" EMSCRIPTEN_KEEPALIVE void pellix_quit() { engine::Application::Quit(); }

extern "C" EMSCRIPTEN_KEEPALIVE void pellix_stop() { engine::Silence(); }
