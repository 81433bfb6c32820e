#pragma once
// UserItem: one row of the withdrawal records list on the super red-envelope panel. The rows are
// invented, and the list says so in its header: a name made of a surname and one or two
// given-name characters from fixed tables, an amount from 0.01 to 87.99 yuan, and today's date.
// A highlight badge marks amounts above 50 yuan.
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace engine {
class Text;
}

class UserItem : public engine::MonoBehaviour {
public:
    static constexpr int LEAST_FEN = 1;
    static constexpr int MOST_FEN = 8799;
    static constexpr int BADGE_ABOVE_FEN = 5000;

    engine::Text* nameTxt = nullptr;
    engine::Text* timeTxt = nullptr;
    engine::Text* moneyTxt = nullptr;
    engine::GameObject* best = nullptr;  // the highlight badge
    float userMoney = 0;                 // yuan

    void Start() override;
    void OnEnable() override;

    // A new invented name and amount.
    void ChangeContent();

    // The name tables: 160 surnames (one of two characters), and the given-name characters one
    // by one (527 of them, some repeated, so that they come up more often).
    static const std::vector<std::string>& Surnames();
    static const std::vector<std::string>& GivenNameCharacters();
};
