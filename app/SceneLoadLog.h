#pragma once
// SceneLoadLog: the scenes the level loader announced (onSceneLoaded) during this run, in order,
// for the state dump. Start it before the first scene loads.
#include <vector>

class SceneLoadLog {
public:
    static void Start();
    static const std::vector<int>& Scenes();
};
