/*
 * Builds its ball on the first Show and only updates that ball's data afterwards. Physics, line
 * and trail are therefore switched off once, while scale, envelope and label are set on each call.
 */
#include "game/play/NextBallPreview.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/balls/NumberLabel.h"
#include "game/play/Ball.h"

void NextBallPreview::Show(uint32_t criteria, bool isHbBall) {
    if (!_ball) {
        const engine::Vec3 at = transform()->position();
        _ball = dynamic_cast<Ball*>(_factory.ConstructItem(itemPath, {at.x, at.y}, criteria, transform()));
        // When no Ball could be made, `_ball` stays empty and the next Show tries again.
        if (!_ball) return;
        _ball->SwitchPhysics(false);
        _ball->SetSimulated(false);
        _ball->SetLineRendererActive(false);
        if (engine::TrailRenderer* trail = _ball->Trail()) trail->SetEnabled(false);
    } else {
        _ball->UpdateData(criteria);
    }
    _ball->Picture()->SetLocalScale({PREVIEW_SCALE, PREVIEW_SCALE, 0});
    if (_ball->hBBall) _ball->hBBall->gameObject()->SetActive(isHbBall);
    if (_ball->label) _ball->label->gameObject()->SetActive(true);
}
