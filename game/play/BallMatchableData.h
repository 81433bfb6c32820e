#pragma once
// BallMatchableData: the record of one ball kind, a plain value copied by value. The kinds table
// holds the masters; every ball owns a copy that it steps up in place. A record's criteria
// always comes from the table: a number is read by its lowest set bit, and the ladder's last
// kind is also the step after itself.
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "game/balls/IMatchableData.h"

class BallData;

// True for the numbers a ball may carry: a power of two from 2 upwards. Stored or outside numbers
// are checked with it before a record is built, since 0 has no kind at all.
bool IsValidCriteria(uint32_t criteria);

class BallMatchableData : public IMatchableData<uint32_t> {
public:
    uint32_t criteria = 0;
    engine::Color color;
    engine::Vec2 localScale{1, 1};
    std::string sprite;  // name of the kind's picture in the sprite registry

    BallMatchableData() = default;
    // The kind of `number`'s lowest set bit (12 is read as 4, 1 as the first kind) from the game
    // manager's kinds table. 0 throws std::invalid_argument "Number must be positive!".
    explicit BallMatchableData(uint32_t number);
    BallMatchableData(uint32_t number, const BallData& table);

    uint32_t Criteria() const override { return criteria; }
    bool IsMatched() const override { return _isMatched; }
    void SetIsMatched(bool value) override { _isMatched = value; }

    // The next kind (8 becomes 16; the last kind stays). A criteria of 0 counts as 2. The merge
    // flag keeps its value.
    void UpdateData() override;
    void UpdateData(const BallData& table);

    // The game manager's kinds table (an empty one, reported, when the scene has none).
    static const BallData& Table();

private:
    void CopyKind(const BallMatchableData& kind);

    bool _isMatched = false;  // run-time only: never taken from the table
};
