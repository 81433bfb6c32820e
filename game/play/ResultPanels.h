#pragma once
// ResultPanels: shows the game scene's four result panels (defeat, restart, victory, level-up)
// one at a time. A panel asked for while another (or the red-envelope offer or the credited
// panel) is open waits and opens as soon as the one in front closes; a victory goes ahead of waiting level-ups, and a level-up reached during a
// target-reached sequence waits for that sequence's victory. A defeat cancels what waits, and
// nothing joins the line after it. From the defeat on, waiting or open, the field stands still
// (the game's pause holds it): no merge completes, nothing scores, no delayed save runs.
#include <optional>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class Ball;

class ResultPanels : public engine::MonoBehaviour {
public:
    enum class Kind { Defeat, Restart, Victory, LevelUp };

    static inline engine::Ref<ResultPanels> instance;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Shows the panel now, or lines it up behind the one in front.
    void Open(Kind kind);
    // The panel in front, if one is open.
    std::optional<Kind> Shown() const;
    const std::vector<Kind>& Waiting() const { return _waiting; }
    // A panel is open or waits.
    bool Busy() const { return Shown().has_value() || !_waiting.empty(); }

    // A ball that made the target flies to the middle; its victory comes at the end.
    void BeginTargetSequence(Ball* ball);
    bool TargetSequenceRunning() const;

    // The panel object's name, as the dump shows it.
    static const char* Name(Kind kind);

private:
    engine::GameObject* PanelOf(Kind kind) const;
    bool IsShown(Kind kind) const;
    bool MayOpenNow(Kind kind) const;
    void Show(Kind kind);
    void Freeze(bool frozen);

    std::vector<Kind> _waiting;
    std::vector<engine::Ref<Ball>> _sequences;
    bool _frozen = false;
};
