#pragma once
// OfferQueue: one reward panel at a time. The red-envelope offer, the level-up panel and the
// credited panel open only while nothing stands in front of the game: no video, advert or other
// screen of the host, no pause, no panel of the game up (another reward panel, a result panel, a
// reward game, a window) and no result panel waiting. What comes meanwhile waits its turn, in the
// order it came; the offer, at the head of the line, also waits for a calm moment (the game
// manager's IsCalm: finger up, the dropped ball at rest). One waiting panel opens per frame at
// most, so the next one sees the first as open.
#include <deque>
#include <functional>

#include "game/foundation/SingletonBehaviourGeneric.h"

class OfferQueue : public SingletonBehaviourGeneric<OfferQueue> {
public:
    enum class Kind { Offer, LevelUp, Credited };

    // Opens it now when the line is empty and the moment is free, else lines it up. Without a
    // queue in the scene it opens at once.
    static void Add(Kind kind, std::function<void()> open);
    bool IsWaiting(Kind kind) const;
    size_t Count() const { return _line.size(); }
    // Whether a reward panel of the line can open now.
    bool IsFree() const;
    // The offer or the credited panel is up (a result panel waits for it to close).
    static bool RewardDialogShown();

    void LateUpdate() override;

private:
    struct Entry {
        Kind kind;
        std::function<void()> open;
    };
    bool MayOpen(const Entry& entry) const;
    std::deque<Entry> _line;
};
