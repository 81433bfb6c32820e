// The saved field ("ItemRoot"), read back at every start: whatever the store holds, the read keeps
// only balls that can be made, and what it keeps is written and read again unchanged; what a start
// restores lies inside the box, a ball sunk into at most one other, no more than the box holds.
#include <cmath>

#include "FuzzInput.h"
#include "game/play/BallMatchableData.h"
#include "game/play/ItemRoot.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ItemRoot read = ItemRoot::FromJson(FuzzText(data, size));
    for (const Items& item : read.itemPos) {
        FUZZ_CHECK(item.criteria > 0 && IsValidCriteria(static_cast<uint32_t>(item.criteria)));
        FUZZ_CHECK(std::isfinite(item.posx) && std::isfinite(item.posy) && std::isfinite(item.posz));
    }
    // What a start restores lies inside the box, apart, and fits in it.
    const FieldBox box{-2.45f, 2.45f, -4.2f, 2.65f, 0.209f};
    const ItemRoot restored = ItemRoot::Restore(FuzzText(data, size), box);
    FUZZ_CHECK(restored.itemPos.size() <= box.Capacity());
    for (size_t a = 0; a < restored.itemPos.size(); ++a) {
        const Items& item = restored.itemPos[a];
        FUZZ_CHECK(box.Contains(item.posx, item.posy));
        int close = 0;
        for (size_t b = 0; b < restored.itemPos.size(); ++b) {
            const float dx = item.posx - restored.itemPos[b].posx, dy = item.posy - restored.itemPos[b].posy;
            close += b != a && dx * dx + dy * dy < 1.8f * box.smallestRadius * 1.8f * box.smallestRadius;
        }
        FUZZ_CHECK(close <= 1);
    }
    const ItemRoot again = ItemRoot::FromJson(read.ToJson());
    FUZZ_CHECK(again.itemPos.size() == read.itemPos.size());
    for (size_t n = 0; n < read.itemPos.size(); ++n) {
        const Items &a = read.itemPos[n], &b = again.itemPos[n];
        FUZZ_CHECK(a.criteria == b.criteria && a.isHbBall == b.isHbBall && a.posx == b.posx && a.posy == b.posy &&
                   a.posz == b.posz);
    }
    return 0;
}
