#pragma once
// WebPage: what the page does for the game beyond SDL's window. The canvas fills the page (its
// CSS size) and SDL draws it at the device pixel ratio, with the 9:18 picture and bars as in a
// window. Install adds: the sound unlocked at the first touch, click or key (browsers start
// pages muted); the browser's back (history back) as the back key; addresses opened in a new
// page of the browser; and the page out of sight or left: `hiding` runs, one frame of no time
// commits and writes the saved data back, the sound is held and no more frames run until the
// page is seen again (`shown`); a page being left (a reload, another address, closed) then runs
// `leaving`. End closes the sound for good and tells the page the game has ended.
#include <functional>

namespace engine {

class WebPage {
public:
    struct Handlers {
        std::function<void()> hiding;
        std::function<void()> leaving;
        std::function<void()> shown;
    };

    WebPage() = delete;

    static void Install(Handlers handlers);
    static void End();
};

}  // namespace engine
