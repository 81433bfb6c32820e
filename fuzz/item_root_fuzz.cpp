// The saved field ("ItemRoot"), read back at every start: whatever the store holds, the read keeps
// only balls that can be made, and what it keeps is written and read again unchanged.
#include <cmath>

#include "FuzzInput.h"
#include "game/balls/BallMatchableData.h"
#include "game/gameflow/ItemRoot.h"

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
    const ItemRoot again = ItemRoot::FromJson(read.ToJson());
    FUZZ_CHECK(again.itemPos.size() == read.itemPos.size());
    for (size_t n = 0; n < read.itemPos.size(); ++n) {
        const Items &a = read.itemPos[n], &b = again.itemPos[n];
        FUZZ_CHECK(a.criteria == b.criteria && a.isHbBall == b.isHbBall && a.posx == b.posx && a.posy == b.posy &&
                   a.posz == b.posz);
    }
    return 0;
}
