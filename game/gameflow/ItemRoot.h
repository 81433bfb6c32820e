#pragma once
// ItemRoot: the saved field, stored as JSON under "ItemRoot":
//   {"itemPos":[{"criteria":16,"isHbBall":false,"posx":-0.5,"posy":-2.25,"posz":0.0}]}
// Floats are written so that they read back to the same values. Reading keeps the items a ball
// can be made from and skips the rest with a warning: a stored text is outside input.
#include <string>
#include <string_view>
#include <vector>

#include "game/gameflow/Items.h"

struct ItemRoot {
    std::vector<Items> itemPos;

    std::string ToJson() const;
    // The valid items of a stored text; none for the empty text or text that is not the format.
    static ItemRoot FromJson(std::string_view text);
};
