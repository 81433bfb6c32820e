#pragma once
// DataBase: the game manager's handle on the authored ball kinds table.
#include <memory>

#include "game/play/BallData.h"

struct DataBase {
    std::shared_ptr<const ::BallData> ballData;

    const ::BallData* BallData() const { return ballData.get(); }
};
