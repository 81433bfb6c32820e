#pragma once
// CashOutRows: the rows both cash-out panels are made of and behave alike in — the amount
// buttons, one of them chosen, and the consent that unlocks the cash-out button.
#include <memory>
#include <vector>

namespace engine {
class Button;
class Toggle;
struct Sprite;
}  // namespace engine

namespace CashOutRows {

// Shows amount `index` as the chosen one: its picture is `sprites[1]` and its mark (the button's
// second child) is shown; every other amount has `sprites[0]` and no mark. An index that names
// no button changes nothing and answers false.
bool Choose(const std::vector<engine::Button*>& amounts, const std::shared_ptr<engine::Sprite> (&sprites)[2], int index);
// The cash-out button takes a press only while the consent toggle is on.
void ConsentUnlocks(engine::Toggle* consent, engine::Button* cashOut);

}  // namespace CashOutRows
