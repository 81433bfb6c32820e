/*
 * Builds the box's walls as engine objects or as plain Box2D bodies from one table, and the raw
 * circles with the values the engine side ends up with, so that both worlds step alike.
 */
#include "bench/support/CircleBox.h"

#include "engine/physics/BoxCollider2D.h"

namespace CircleBox {

namespace {

struct WallSpec {
    float x, y, width, height;
};
const WallSpec kWalls[] = {{0, -0.5f, 10, 1}, {-4.5f, 20, 1, 40}, {4.5f, 20, 1, 40}};

// Keeps only a pointer to the shape, so the shape must live until CreateFixture, which clones it.
b2FixtureDef Material(const b2Shape* shape) {
    b2FixtureDef fixture;
    fixture.shape = shape;
    fixture.density = 1;
    fixture.friction = 0.4f;
    return fixture;
}

}  // namespace

void EngineWalls() {
    for (const WallSpec& w : kWalls) {
        engine::GameObject* wall = engine::GameObject::Create("Frames");
        wall->transform()->SetPosition({w.x, w.y});
        wall->AddComponent<engine::BoxCollider2D>()->SetSize({w.width, w.height});
    }
}

void RawWalls(b2World& world) {
    for (const WallSpec& w : kWalls) {
        b2BodyDef def;
        def.position = {w.x, w.y};
        b2PolygonShape box;
        // SetAsBox takes half sizes: the floor, 1 high and centred at -0.5, gets 0.5 and so tops
        // out at 0.
        box.SetAsBox(w.width / 2, w.height / 2);
        const b2FixtureDef fixture = Material(&box);
        world.CreateBody(&def)->CreateFixture(&fixture);
    }
}

b2Body* RawCircle(b2World& world, float x, float y, float radius) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = {x, y};
    def.allowSleep = false;
    def.angularDamping = 0.05f;  // the engine's default angular drag
    b2Body* body = world.CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = radius;
    const b2FixtureDef fixture = Material(&circle);
    body->CreateFixture(&fixture);
    b2MassData mass;
    body->GetMassData(&mass);
    // CreateFixture has set mass and inertia from the density. The inertia is divided by that mass
    // before the mass becomes 1: for radius 0.5 it goes from about 0.098 to 0.125.
    mass.I *= 1.f / mass.mass;  // as the engine scales it, to the last bit
    mass.mass = 1;
    body->SetMassData(&mass);
    return body;
}

}  // namespace CircleBox
