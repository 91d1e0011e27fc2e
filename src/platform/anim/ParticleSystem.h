// Emits, moves and draws small pictures (confetti, leaves, clouds, butterflies, axolotls):
// particles born at a rate and in bursts inside a shape, each with its own lifetime, speed, size,
// turn and colour, pulled by gravity, slowed by drag, fluttering, fading in and out, or carried
// along a path; drawn as pictures that face the camera, optionally flipping through frames.
//
// Time: particles move by the frame time. A system plays for `duration` seconds (again and again
// when looping); once it stops emitting, its particles live out their lifetimes. Playing,
// stopping and asking whether it is alive can include the systems below it ("with children").
// Enabling it plays it from the start when `playOnEnable`; deactivating its object stops it and
// clears its particles, so a scene shown again starts afresh. Random choices come from the
// engine's seeded random numbers.
#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vec3.h"
#include "platform/media/Texture.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/WorldDrawable.h"

#include <memory>
#include <vector>

namespace platform {

struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;

    FloatRange() = default;
    // One value.
    FloatRange(float value) : min(value), max(value) {}
    FloatRange(float low, float high) : min(low), max(high) {}
    // Uniform between the two, both included.
    float Pick() const;
};

struct ParticleBurst {
    // Seconds into each pass of the system.
    float time = 0.0f;
    int count = 0;
};

struct ParticleShape {
    enum class Kind { Point, Box, Sphere };
    Kind kind = Kind::Point;
    // Box: the whole box around the object's origin (in its local units).
    Vec3 size = Vec3::One();
    // Sphere: birth anywhere inside it.
    float radius = 0.5f;
    // Particles start towards `direction`, up to `spread` degrees off it (180: any way).
    Vec3 direction = Vec3::Up();
    float spread = 0.0f;
};

struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    float rotation = 0.0f; // degrees about the line of sight
    float spin = 0.0f;     // degrees per second
    Color color = Color::White();
    float phase = 0.0f; // flutter and frame offset, 0..1
    Vec3 pathOffset;

    float LifeFraction() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }
};

class ParticleSystem : public WorldDrawable {
public:
    // --- The system
    float duration = 5.0f;
    bool looping = true;
    bool playOnEnable = true;
    // Seconds after Play before the first emission.
    float startDelay = 0.0f;
    int maxParticles = 1000;
    // Particles move in the world (left behind when the object moves) instead of with it.
    bool worldSpace = false;

    // --- Each particle at birth
    FloatRange startLifetime{5.0f};
    FloatRange startSpeed{1.0f};
    FloatRange startSize{0.1f};
    FloatRange startRotation{0.0f};
    FloatRange spin{0.0f};
    // One is picked at random for each particle; none means white.
    std::vector<Color> startColors;

    // --- Emission
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
    ParticleShape shape;

    // --- Over each particle's life
    // Units per second squared, in the space the particles move in.
    Vec3 gravity;
    // Share of the speed lost per second.
    float drag = 0.0f;
    // A sideways wobble (amplitude per axis) at `flutterFrequency` per second, each particle in
    // its own phase; moves the picture without changing the particle's course.
    Vec3 flutter;
    float flutterFrequency = 1.0f;
    // Shares of the life spent fading in from and out to transparency.
    float fadeIn = 0.0f;
    float fadeOut = 0.0f;
    // Size at the end of the life as a share of the start size (linear in between).
    float endSize = 1.0f;
    // When set, each particle travels these points (in the space the particles move in) from
    // first to last over its life, straight between them, off them by up to `pathSpread` in a
    // direction of its own; speed, gravity and drag then do not apply.
    std::vector<Vec3> path;
    float pathSpread = 0.0f;

    // --- Look
    // Texture, colour (multiplied with each particle's), render queue, lighting.
    std::shared_ptr<Material> material;
    // When set, particles flip through these at `framesPerSecond`, each from a frame of its own.
    std::vector<std::shared_ptr<Texture>> frames;
    float framesPerSecond = 10.0f;
    // 0 1 2 1 0 ... instead of 0 1 2 0 1 2 ...
    bool pingPongFrames = false;

    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other) = default;

    // Starts (from the beginning when stopped); nothing changes while it plays already.
    void Play(bool withChildren = true);
    // Stops emitting; the particles already out live on, unless `clear`.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    // Adds `count` particles now.
    void Emit(int count);

    bool IsPlaying() const { return playing; }
    bool IsEmitting() const;
    // Emitting or with live particles (in itself or, with children, in any system below).
    bool IsAlive(bool withChildren = true) const;
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    const std::vector<Particle>& Particles() const { return particles; }
    // Seconds into the current pass (the start delay included).
    float SystemTime() const { return time; }

    // Moves the system on by `seconds`: emission, then every particle. OnFrame does this with
    // the frame time.
    void Simulate(float seconds);

    // Where a particle is drawn, in the space the particles move in.
    Vec3 DrawnPosition(const Particle& particle) const;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void AddToFrame(WorldFrame& frame) const override;

private:
    std::vector<ParticleSystem*> Children() const;
    void EmitOne();
    Vec3 PathPoint(float fraction) const;

    std::vector<Particle> particles;
    bool playing = false;
    bool emitting = false;
    float time = 0.0f;
    float emitCredit = 0.0f;
};

} // namespace platform
