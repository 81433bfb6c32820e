// Pellix.dump() in the page: the game's state as the same JSON as --dump writes.
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <cstring>

#include "app/StateDump.h"

// The text in memory the page frees.
extern "C" EMSCRIPTEN_KEEPALIVE char* pellix_dump() {
    const std::string text = BuildStateDump().Dump();
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}
