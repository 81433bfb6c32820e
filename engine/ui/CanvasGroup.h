#pragma once
// CanvasGroup: a fade group over an object and everything under it. Its alpha multiplies the
// opacity of every graphic below (groups inside groups multiply); with interactable off no
// button below reacts; with blocksRaycasts off the pointer passes through everything below
// to whatever lies underneath.
#include "engine/core/MonoBehaviour.h"

namespace engine {

class CanvasGroup : public MonoBehaviour {
public:
    CanvasGroup() : MonoBehaviour(ComponentKind::CanvasGroup) {}
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine
