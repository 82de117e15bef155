/*
 * Spawns particles, moves them and turns them into draw items, all over one shared particle list.
 * Play starts a cycle, and Update passes the frame's delta to Simulate, which moves and expires
 * particles before emitting what the rate owes. Populate changes nothing in the list: it works out
 * the current size and alpha from each particle's age.
 */
#include "engine/world2d/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Clock.h"

namespace Vexo::Engine {

void ParticleSystem::Awake() {
    if (settings_.playOnAwake) Play();
}

// Restarts the cycle but keeps living particles, which still count towards maxParticles and can
// cut the burst short.
void ParticleSystem::Play() {
    playing_ = true;
    elapsed_ = 0.0f;
    emitDebt_ = 0.0f;
    if (settings_.burstCount > 0) Emit(settings_.burstCount);
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
    Random& random = Random::Shared();
    const Transform& t = GetTransform();
    // The local matrix gives positions in the parent's space; Populate applies the parent's
    // transform later, so a world matrix here would apply it twice.
    const Affine2D local = t.LocalMatrix();
    const Vector2 origin = local.Apply({0, 0});
    // Angle 0 points along +x, so 90 degrees makes an unrotated emitter shoot upwards.
    const float baseAngle = 90.0f + local.RotationDegrees();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < settings_.maxParticles; ++i) {
        Particle p;
        const float around = random.Range(0.0f, 6.2831853f);
        // The square root spreads particles evenly over the disc instead of crowding the centre: a
        // value of 0.25 gives half the radius, which encloses a quarter of the area.
        const float distance = settings_.shapeRadius * std::sqrt(random.Value());
        p.position = origin + Vector2{std::cos(around), std::sin(around)} * distance;
        const float angle = (baseAngle + random.Range(-0.5f, 0.5f) * settings_.spreadDegrees) * 0.017453292f;
        const float speed = random.Range(settings_.startSpeedMin, settings_.startSpeedMax);
        p.velocity = Vector2{std::cos(angle), std::sin(angle)} * speed;
        // The floor keeps the division by lifetime in Populate away from zero.
        p.lifetime = std::max(0.01f, settings_.startLifetime);
        p.size = random.Range(settings_.startSizeMin, settings_.startSizeMax);
        p.rotation = random.Range(0.0f, settings_.startRotationMax);
        p.angularSpeed = random.Range(-settings_.angularSpeedMax, settings_.angularSpeedMax);
        p.color = settings_.startColor;
        if (settings_.randomHue && !settings_.palette.empty())
            p.color = settings_.palette[static_cast<std::size_t>(
                random.Range(0, static_cast<int>(settings_.palette.size())))];
        particles_.push_back(p);
    }
}

void ParticleSystem::Update() {
    Simulate(static_cast<float>(Time::Clock().DeltaTime()));
}

void ParticleSystem::Simulate(float seconds) {
    // Written as a negation so that NaN is rejected along with zero and negative steps.
    if (!(seconds > 0.0f)) return;
    for (auto& p : particles_) {
        p.age += seconds;
        p.velocity.y -= settings_.gravity * seconds;
        p.position += p.velocity * seconds;
        p.rotation += p.angularSpeed * seconds;
    }
    // Expired particles go first, which frees room under maxParticles for those emitted below.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;
    elapsed_ += seconds;
    // The fraction is carried between steps: a rate of 10 with 0.016 s steps adds 0.16 each time,
    // so the seventh step reaches 1.12, emits one and keeps 0.12.
    emitDebt_ += settings_.emissionRate * seconds;
    const int due = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(due);
    if (due > 0) Emit(due);
    if (elapsed_ >= settings_.duration) {
        if (settings_.loop) {
            // Keeps the overshoot, so 1.05 s into a 1 s cycle continues at 0.05. A step spanning
            // several cycles still gives one burst.
            elapsed_ = std::fmod(elapsed_, std::max(0.001f, settings_.duration));
            if (settings_.burstCount > 0) Emit(settings_.burstCount);
        } else {
            playing_ = false;
        }
    }
}

void ParticleSystem::Populate(DrawList& out) {
    if (particles_.empty()) return;
    // Particles live in the parent's space, so moving the emitter leaves the flying ones behind.
    const Transform* parent = GetTransform().Parent();
    const Affine2D toWorld = parent != nullptr ? parent->LocalToWorld() : Affine2D{};
    const Texture2D* texture = sprite_ ? sprite_->Texture().get() : nullptr;
    const Rect source = sprite_ ? sprite_->TextureRect() : Rect{};
    const float aspect = source.height > 0 ? source.width / source.height : 1.0f;
    for (const auto& p : particles_) {
        const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        // Linear from 1 to endSize: with endSize 0.5, half way through life the factor is 0.75.
        const float size = p.size * (1.0f + (settings_.endSize - 1.0f) * t);
        Color c = p.color;
        c.a *= 1.0f + (settings_.endAlpha - 1.0f) * t;
        if (size <= 0.0f || c.a <= 0.0f) continue;
        DrawItem& item = out.Add();
        item.texture = texture;
        item.source = source;
        item.local = {-size * aspect * 0.5f, -size * 0.5f, size * aspect, size};
        item.toWorld = toWorld * Affine2D::TRS(p.position, p.rotation, Vector2::One());
        item.color = c;
    }
}

}  // namespace Vexo::Engine
