#pragma once
// IMatchableData<T>: what a matchable item needs to know of its kind record: the number it
// merges by, whether it is taking part in a merge right now, and how to step up a kind.
template <class T>
class IMatchableData {
public:
    virtual ~IMatchableData() = default;

    virtual T Criteria() const = 0;
    virtual bool IsMatched() const = 0;
    virtual void SetIsMatched(bool value) = 0;
    // Step to the next kind of the ladder.
    virtual void UpdateData() = 0;
};
