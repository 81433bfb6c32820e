/*
 * Fills a record by copying a kind out of a table, either the number's own kind on construction or
 * the following one on a step up. Both routes rely on the table clamping positions.
 */
#include "game/play/BallMatchableData.h"

#include "engine/core/Log.h"
#include "game/foundation/StaticUtilities.h"
#include "game/play/BallData.h"
#include "game/play/GameManager.h"

using StaticTools::StaticUtilities;

bool IsValidCriteria(uint32_t criteria) { return criteria >= 2 && (criteria & (criteria - 1)) == 0; }

BallMatchableData::BallMatchableData(uint32_t number) : BallMatchableData(number, Table()) {}

BallMatchableData::BallMatchableData(uint32_t number, const BallData& table) {
    CopyKind(table.GetData(StaticUtilities::GetPowerOfTwo(number) - 1));
}

void BallMatchableData::UpdateData() { UpdateData(Table()); }

void BallMatchableData::UpdateData(const BallData& table) {
    // Without the constructor's -1 the same number lands one entry further: 8 is entry 2 there,
    // and here entry 3, which is 16.
    CopyKind(table.GetData(StaticUtilities::GetPowerOfTwo(criteria == 0 ? 2 : criteria)));
}

const BallData& BallMatchableData::Table() {
    // Static because a reference to it is returned.
    static const BallData empty;
    const GameManager* manager = GameManager::Instance();
    if (manager && manager->dataBase.BallData()) return *manager->dataBase.BallData();
    engine::LogError("BallMatchableData: the game manager has no ball kinds table");
    return empty;
}

void BallMatchableData::CopyKind(const BallMatchableData& kind) {
    criteria = kind.criteria;
    color = kind.color;
    localScale = kind.localScale;
    sprite = kind.sprite;
}
