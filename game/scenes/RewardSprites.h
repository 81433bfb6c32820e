#pragma once
// RewardSprites: the pictures of the reward mini-games, made by code and registered by name.
//
//   "reward_slot"        a wheel slot: cream tile with a gold rim
//   "reward_slot_lit"    the lit slot: bright yellow tile with a glowing orange rim
//   "reward_spin"        the wheel's spin button: a red disc in a gold ring (free spin)
//   "reward_spin_video"  the same with a white play mark (a spin behind a video)
//   "reward_wheel"       the HUD's wheel button: eight red and yellow sectors in a gold ring
//   "reward_envelope"    a red envelope with its flap and a gold seal
//   "reward_coin"        a gold coin
//   "reward_phone"       a phone fragment: a dark phone with a blue screen
class RewardSprites {
public:
    RewardSprites() = delete;
    static constexpr const char* SLOT = "reward_slot";
    static constexpr const char* SLOT_LIT = "reward_slot_lit";
    static constexpr const char* SPIN = "reward_spin";
    static constexpr const char* SPIN_VIDEO = "reward_spin_video";
    static constexpr const char* WHEEL = "reward_wheel";
    static constexpr const char* ENVELOPE = "reward_envelope";
    static constexpr const char* COIN = "reward_coin";
    static constexpr const char* PHONE = "reward_phone";

    static void Register();
};
