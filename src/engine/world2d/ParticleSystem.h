#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Sprite.h"
#include "engine/world2d/Renderable2D.h"

namespace Vexo::Engine {

// A simple emitter of sprite particles (confetti, sparkles). Particles start at the object's
// position inside a circle of `shapeRadius`, fly within `spreadDegrees` of the object's up
// direction at `startSpeed`, fall by `gravity`, and fade and shrink towards the end of their
// life. Units are the parent space's: pixels under a canvas, scene units elsewhere. It steps in
// scaled frame time.
class ParticleSystem : public ComponentOf<ParticleSystem, Renderable2D> {
public:
    static constexpr Kind ClassKind = KindParticles;
    static constexpr std::string_view Name = "ParticleSystem";

    struct Settings {
        float duration = 1.0f;  // seconds of emission per cycle
        bool loop = false;
        bool playOnAwake = false;
        float emissionRate = 10.0f;  // particles per second while emitting
        int burstCount = 0;          // emitted at once when playing starts
        int maxParticles = 500;
        float startLifetime = 1.0f;
        float startSpeedMin = 1.0f, startSpeedMax = 1.0f;
        float startSizeMin = 1.0f, startSizeMax = 1.0f;
        float startRotationMax = 0.0f;  // degrees; each particle turns randomly up to it
        float angularSpeedMax = 0.0f;   // degrees per second, either way
        Color startColor = Color::White();
        bool randomHue = false;  // each particle picks one of `palette`
        std::vector<Color> palette;
        float gravity = 0.0f;  // downward acceleration
        float shapeRadius = 0.0f;
        float spreadDegrees = 360.0f;
        float endAlpha = 1.0f;  // alpha factor at the end of life
        float endSize = 1.0f;   // size factor at the end of life
    };

    Settings& Config() { return settings_; }
    const Settings& Config() const { return settings_; }
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }

    void Play();
    // Stops emitting; living particles finish their lives unless `clear`.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    void Emit(int count);
    bool IsPlaying() const { return playing_; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    std::size_t ParticleCount() const { return particles_.size(); }
    // Advances the simulation by `seconds` (Update does it with the frame's delta).
    void Simulate(float seconds);

    void Populate(DrawList& out) override;

    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other)
        : ComponentOf(other), settings_(other.settings_), sprite_(other.sprite_) {}

protected:
    void Awake() override;
    void Update() override;
    std::uint32_t EngineKinds() const override { return Renderable2D::EngineKinds() | KindParticles; }

private:
    struct Particle {
        Vector2 position;  // in the parent's space
        Vector2 velocity;
        float age = 0, lifetime = 1, size = 1, rotation = 0, angularSpeed = 0;
        Color color;
    };
    Settings settings_;
    std::shared_ptr<Sprite> sprite_;
    std::vector<Particle> particles_;
    bool playing_ = false;
    float elapsed_ = 0.0f;
    float emitDebt_ = 0.0f;
};

}  // namespace Vexo::Engine
