#pragma once
// CashoutSprites: the pictures of the cash-out and super red-envelope panels, made by code:
//   "cashout_amount"     an amount button: a white rounded tile with a grey rim (nine-slice)
//   "cashout_amount_on"  the selected amount: a pale red tile with a thick red rim (nine-slice)
//   "cashout_badge"      the receive button's badge at rest: a grey dot
//   "cashout_badge_on"   the badge when the envelope is ready: a red dot with a white centre
//   "cashout_envelope"   a red envelope with a gold seal
//   "cashout_button"     a red rounded button face, for buttons the game tints (nine-slice)
//   "cashout_calendar"   a calendar page with a red top band and a red tick
class CashoutSprites {
public:
    CashoutSprites() = delete;
    static constexpr const char* AMOUNT = "cashout_amount";
    static constexpr const char* AMOUNT_ON = "cashout_amount_on";
    static constexpr const char* BADGE = "cashout_badge";
    static constexpr const char* BADGE_ON = "cashout_badge_on";
    static constexpr const char* ENVELOPE = "cashout_envelope";
    static constexpr const char* BUTTON = "cashout_button";
    static constexpr const char* CALENDAR = "cashout_calendar";

    static void Register();
};
