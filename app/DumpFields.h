#pragma once
// DumpFields: how the state dump's parts read a widget: what is missing reads as null or false,
// so a dump taken in any scene, with any panel not yet built, has the same keys.
#include "engine/platform/Json.h"

namespace engine {
class Component;
class GameObject;
class Text;
}  // namespace engine

namespace DumpFields {

engine::Json TextOf(const engine::Text* text);  // the text, or null
// Active in the hierarchy; false when missing.
bool Shown(const engine::GameObject* object);
bool Shown(const engine::Component* component);
engine::Json ShownText(const engine::Text* text);  // the text while it is shown, else null

}  // namespace DumpFields
