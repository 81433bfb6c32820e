#include "engine/core/Engine.h"

int main() {
    engine::Engine::Init();
    return 0;
}
