#pragma once
// CashOutSprites: the cash-out panels' own pictures, made by code and registered by name.
//   "amount_frame"     an amount button of the cash-out panels: a thin grey rim on white
//   "amount_frame_on"  the same button selected: a wide orange rim on pale gold
// Both are nine-sliced, so they stretch to any button without thickening the rim.
class CashOutSprites {
public:
    static constexpr const char* AMOUNT_FRAME = "amount_frame";
    static constexpr const char* AMOUNT_FRAME_ON = "amount_frame_on";

    static void Register();
};
