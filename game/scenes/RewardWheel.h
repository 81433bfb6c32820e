#pragma once
// The lucky wheel's panel (hidden, tagged "Panel"): the eight prize slots around the spin button,
// the remaining-spins line, the cash and phone-fragment bars with their claim buttons, the prize
// popups, the coin burst and the odds disclosure ("概率公示") it opens.
//
// The slots are laid out clockwise from the top left in walking order, and each shows the prize
// of the grade whose walk comes to rest on it: grade g rests on slot (numbers[g] − 1) mod 8.
#include <string>

class PrizePanel;
namespace engine {
class Transform;
}

// What grade `grade` pays, as its slot and the odds panel name it ("现金+10").
std::string PrizeName(int grade);

// The panel under `container`.
PrizePanel* BuildPrizePanel(engine::Transform* container);
// The coin and phone-fragment icons of the wheel's burst.
void RegisterPrizeTemplates();
