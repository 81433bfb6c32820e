#pragma once
// The HUD's rows over the top of the game scene, in canvas units from the top of the 1080 × 2160
// reference screen. The one rule that ties them: everything of the HUD ends above the lane the
// held ball moves along (its centre 550 units down, at the drop point), so the held ball sits
// clear of the HUD: balls up to 32 (the spawn range of the first targets) by a few units.
//   0 … kTopBandHeight    the top band: score, best score, level bar, the ticker; balance,
//                         cash-out and pause on the right;
//   kHudEntryTop …        the row of entry buttons (wheel, rain, sign-in, tasks), captions under;
//   kBannerTop …          the banner, left of the drop point;
//   right of the entry row, the next ball's preview and the target ball, captioned above.
inline constexpr float kTopBandHeight = 272;
inline constexpr float kHudEntryTop = 278;
inline constexpr float kHudEntrySide = 100;
inline constexpr float kHudCaptionDrop = 68;  // from an entry button's centre to its caption's
inline constexpr float kBannerTop = 420;
inline constexpr float kBannerHeight = 38;
// The target ball and the next ball's preview hang right of the entry row, at the row's middle;
// each caption sits this far above its ball's centre, clear of the ball and under the top band.
inline constexpr float kBallCaptionRise = 58;
