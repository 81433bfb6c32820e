#pragma once
// ItemRoot: the saved field, stored as JSON under "ItemRoot":
//   {"itemPos":[{"criteria":16,"isHbBall":false,"posx":-0.5,"posy":-2.25,"posz":0.0}]}
// Floats are written so that they read back to the same values. Reading keeps the items a ball
// can be made from and skips the rest with a warning: a stored text is outside input.
#include <string>
#include <string_view>
#include <vector>

#include "game/play/FieldBox.h"
#include "game/play/Items.h"

struct ItemRoot {
    std::vector<Items> itemPos;

    std::string ToJson() const;
    // The valid items of a stored text; none for the empty text or text that is not the format.
    static ItemRoot FromJson(std::string_view text);
    // The items a restore makes balls of: in saved order, those lying inside the box and not sunk
    // into those kept before (centres closer than 0.9 of the smallest ball's diameter; one such
    // partner is a merge in flight and is kept), no more than the box can hold; what is left out
    // is logged.
    ItemRoot FitIn(const FieldBox& box) const;
    // What a start restores from the stored text: FromJson, then FitIn. A text longer than a full
    // box could ever be written as is not read at all (logged), so a stored field costs a start
    // no more than a full box does.
    static ItemRoot Restore(std::string_view text, const FieldBox& box);
};
