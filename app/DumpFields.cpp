/*
 * Null-tolerant readers for the state dump: a missing widget gives null or false, and both forms
 * of the visibility test end in the object's activeInHierarchy().
 */
#include "app/DumpFields.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace DumpFields {

engine::Json TextOf(const engine::Text* text) { return text ? engine::Json(text->text) : engine::Json(); }

bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }

bool Shown(const engine::Component* component) { return component && Shown(component->gameObject()); }

engine::Json ShownText(const engine::Text* text) { return Shown(text) ? engine::Json(text->text) : engine::Json(); }

}  // namespace DumpFields
