/*
 * Keeps one map from name to a generator and the sprite made from it, shared by the static
 * methods. Get runs the generator on the first request and then hands the same object to later
 * callers. Each sprite in turn caches one texture id per output, which ForgetGraphics drops.
 */
#include "engine/render/Sprite.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/render/BuiltinSprites.h"

namespace engine {
namespace {
struct Entry {
    Sprites::Generator generator;
    std::shared_ptr<Sprite> sprite;
};
// The engine's own pictures are there from the first use of the registry.
std::map<std::string, Entry>& Registry() {
    static std::map<std::string, Entry> registry = [] {
        std::map<std::string, Entry> builtin;
        for (auto& [name, generator] : BuiltinSprites::Generators()) builtin[name] = {std::move(generator), nullptr};
        return builtin;
    }();
    return registry;
}
}  // namespace

TextureId Sprite::TextureFor(IGraphics& graphics) const {
    auto it = _textures.find(&graphics);
    if (it != _textures.end()) return it->second;
    const TextureId id = graphics.CreateTexture(bitmap);
    _textures[&graphics] = id;
    return id;
}

void Sprites::Register(const std::string& name, Generator generator) {
    // Replaces an existing entry along with its made sprite, so the next Get runs the new
    // generator; holders of the old pointer keep the old picture.
    Registry()[name] = {std::move(generator), nullptr};
}

bool Sprites::Exists(const std::string& name) { return Registry().count(name) != 0; }

std::shared_ptr<Sprite> Sprites::Get(const std::string& name) {
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        LogWarning("no sprite named ", name);
        return nullptr;
    }
    if (!it->second.sprite) {
        it->second.sprite = std::make_shared<Sprite>(it->second.generator());
        it->second.sprite->name = name;
    }
    return it->second.sprite;
}

void Sprites::ForgetGraphics(const IGraphics& graphics) {
    // Ids are keyed by the output's address, so one left behind could be handed to a later output
    // at the same address.
    for (auto& [name, entry] : Registry())
        if (entry.sprite) entry.sprite->_textures.erase(&graphics);
}

}  // namespace engine
