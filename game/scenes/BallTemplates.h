#pragma once
// The templates the entity pool makes balls and merge effects from:
//   "Prefabs/Ball"          root (Ball, CollisionHandlerNumeric, Rigidbody2D, the aim line)
//                           → child 0, the picture (shaded ball tinted by the kind, trail, circle
//                             collider) → its children: the colour, 10t and red-envelope markers
//                             (hidden) and, as child 3, the number label
//   "Prefabs/CFX2_RockHit"  the merge burst, tinted by the kind the ball had before its step up
//   "Prefabs/CFX_MagicPoof" the win burst (glow, stars, confetti), played through WinEffect
// Both effects are meant to be pooled with a time to live (RockHit 2 s, MagicPoof 3 s): nothing
// pushes them back.
void RegisterBallTemplates();

// The engine's "ball" picture is 2.2 world units across at scale 1: a ball's radius is this times
// its kind's picture scale.
constexpr float BALL_RADIUS = 1.1f;
