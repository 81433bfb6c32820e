#pragma once
// WebPage: what the page does for the game beyond SDL's window. The canvas fills the page (its
// CSS size) and SDL draws it at the device pixel ratio, with the 9:18 picture and bars as in a
// window. Install adds: the sound unlocked at the first touch, click or key (browsers start
// pages muted), the browser's back (history back) as the back key, and the saved data written
// back when the page is hidden or closed.
namespace engine {

class WebPage {
public:
    WebPage() = delete;

    static void Install();
};

}  // namespace engine
