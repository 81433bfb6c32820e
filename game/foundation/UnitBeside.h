#pragma once
// UnitBeside: an amount and its unit ("2.59" and "元") read as one, side by side on one row,
// whatever the amount's length: the unit starts `gap` after the amount's last character and the
// pair is centred where the row's centre is. Both texts are children of this object's rectangle;
// they are laid out again whenever a text changes. Without a font there is nothing to measure.
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace engine {
class Text;
}

class UnitBeside : public engine::MonoBehaviour {
public:
    engine::Text* amount = nullptr;  // aligned to its right edge
    engine::Text* unit = nullptr;    // aligned to its left edge
    float gap = 6;                   // canvas units between the two

    void LateUpdate() override;

private:
    std::string _laidOut;  // the texts the row was last laid out for
};
