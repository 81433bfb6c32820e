#pragma once
// SuperTaskText: the text the game hands "startBigHB", read as the host's task screen lists it.
// It is a comma-separated list: the number of tasks still open (0, 1 or 2), then for each its
// caption with the progress in brackets, its current count and its target, for example
//   "2,合成80次球(79/80),79,80,连续登陆3天(1/3),1,3"
// and "0" when every task is done.
#include <optional>
#include <string>
#include <vector>

namespace nativehost {

class SuperTaskText {
public:
    struct Task {
        std::string caption;
        int current = 0;
        int target = 0;
    };

    SuperTaskText() = delete;
    static constexpr int kMostTasks = 3;

    // The open tasks (none: all done); nothing when the text is not of that form.
    static std::optional<std::vector<Task>> Parse(const std::string& text);
};

}  // namespace nativehost
