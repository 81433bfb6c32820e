#pragma once
// How a looping tween plays each loop after the first: again from the start, back and forth, or
// each loop continuing from where the last one ended.
namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };

}  // namespace engine
