/*
 * Plays the win sound if an audio manager is live, then takes a burst from the pool, so the sound
 * comes even when no burst does.
 */
#include "game/balls/WinEffect.h"

#include "engine/core/GameObject.h"
#include "game/balls/EntityPool.h"
#include "game/shell/AudioManager.h"

engine::GameObject* WinEffect::Play(engine::Vec3 position, float ballScale, const std::string& vfxPath) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayFxSound(AudioFxTypes::Win);
    engine::GameObject* burst = EntityPool::GetObjectFromPool(vfxPath, {position.x, position.y, 0}, 0, -1);
    if (burst) burst->transform()->SetLocalScale({ballScale, ballScale, 1});
    return burst;
}
