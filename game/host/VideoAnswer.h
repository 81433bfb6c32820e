#pragma once
// VideoAnswer: the one host answer a panel waits for after it sent "showVideo". Asked() goes with
// each "showVideo"; Take() lets the first VideoCallback after it through and refuses, with a
// warning naming the panel, any callback the panel did not ask for or had already been given, so
// one watched video grants one reward however often the host repeats its answer.
#include <string>

class VideoAnswer {
public:
    void Asked() { _waiting = true; }
    // True once per Asked(); false (and logged) for every other answer.
    bool Take(const std::string& panel, const std::string& text);

private:
    bool _waiting = false;
};
