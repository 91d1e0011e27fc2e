/*
 * Simulates particles and draws them as squares that face the camera. Each frame Simulate ages and
 * moves the particles already out, then works out how many to add from bursts and a steady rate,
 * and EmitOne gives each its random start values. AddToFrame later turns the particles into quads
 * without changing them. `emitting` says whether new particles come, while `playing` stays true
 * until the last particle is gone or Stop is called, and Play starts the clock afresh only when
 * `playing` is false.
 */
#include "platform/anim/ParticleSystem.h"

#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/math/MathUtil.h"
#include "platform/scene3d/GroundShadow.h"
#include "platform/scene3d/WorldFrame.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Uniform in the unit ball.
Vec3 RandomInBall() {
    // Draws points in a cube until one lies in the ball, which about half of them do. The limit
    // bounds the loop; in the very rare case that all 16 miss, the centre is used.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const Vec3 p{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f),
                     Random::Range(-1.0f, 1.0f)};
        if (p.LengthSquared() <= 1.0f) {
            return p;
        }
    }
    return {};
}

// Uniform among the directions at most `spread` degrees off `axis`.
Vec3 RandomDirection(Vec3 axis, float spread) {
    const Vec3 forward = axis.LengthSquared() > 0.0f ? axis.Normalized() : Vec3::Up();
    const float limit = std::cos(Clamp(spread, 0.0f, 180.0f) * kDegToRad);
    // Picks the cosine evenly, not the angle, because equal steps in cosine cover equal areas of a
    // sphere; even angles would crowd the directions around the axis. A spread of 0 gives a limit
    // of 1 and so the axis itself, 90 a half sphere, 180 all directions.
    const float cosTheta = Random::Range(limit, 1.0f);
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = Random::Range(0.0f, 2.0f * kPi);
    // The helper must not be nearly parallel to `forward`, or their cross product would be too
    // short to normalise.
    const Vec3 helper = std::fabs(forward.y) < 0.9f ? Vec3::Up() : Vec3::Right();
    const Vec3 side = Cross(helper, forward).Normalized();
    const Vec3 other = Cross(forward, side);
    return forward * cosTheta + (side * std::cos(phi) + other * std::sin(phi)) * sinTheta;
}

// Both fades are fractions of the lifetime: a `fadeIn` of 0.2 gives alpha 0.25 at fraction 0.05,
// and a `fadeOut` of 0.5 gives 0.5 at fraction 0.75. Where they overlap they multiply.
float Fade(const Particle& p, float fadeIn, float fadeOut) {
    const float f = p.LifeFraction();
    float alpha = 1.0f;
    if (fadeIn > 0.0f && f < fadeIn) {
        alpha *= f / fadeIn;
    }
    if (fadeOut > 0.0f && f > 1.0f - fadeOut) {
        alpha *= std::max(0.0f, 1.0f - f) / fadeOut;
    }
    return Clamp01(alpha);
}

} // namespace

float FloatRange::Pick() const {
    return min == max ? min : Random::Range(min, max);
}

std::vector<ParticleSystem*> ParticleSystem::Children() const {
    std::vector<ParticleSystem*> below = Object().FindComponentsBelow<ParticleSystem>(true);
    // Keeps this system out of its own list, so the calls that loop over it do not act on it a
    // second time.
    std::erase(below, this);
    return below;
}

void ParticleSystem::Play(bool withChildren) {
    // A system that has finished emitting but still has particles out counts as playing, so
    // calling Play then does not restart it.
    if (!playing) {
        playing = true;
        emitting = true;
        time = 0.0f;
        emitCredit = 0.0f;
    }
    if (withChildren) {
        for (ParticleSystem* child : Children()) {
            child->Play(false);
        }
    }
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    playing = false;
    emitting = false;
    // Without `clear` the particles already out live on, because Simulate moves them whether or
    // not the system is playing.
    if (clear) {
        particles.clear();
    }
    if (withChildren) {
        for (ParticleSystem* child : Children()) {
            child->Stop(false, clear);
        }
    }
}

void ParticleSystem::Clear(bool withChildren) {
    particles.clear();
    if (withChildren) {
        for (ParticleSystem* child : Children()) {
            child->Clear(false);
        }
    }
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        EmitOne();
    }
}

bool ParticleSystem::IsEmitting() const {
    return emitting;
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (emitting || !particles.empty()) {
        return true;
    }
    if (withChildren) {
        for (const ParticleSystem* child : Children()) {
            if (child->IsAlive(false)) {
                return true;
            }
        }
    }
    return false;
}

void ParticleSystem::EmitOne() {
    // Particles over the limit are dropped, not saved for later.
    if (static_cast<int>(particles.size()) >= maxParticles) {
        return;
    }
    Particle p;
    switch (shape.kind) {
    case ParticleShape::Kind::Point:
        break;
    case ParticleShape::Kind::Box:
        p.position = {Random::Range(-0.5f, 0.5f) * shape.size.x,
                      Random::Range(-0.5f, 0.5f) * shape.size.y,
                      Random::Range(-0.5f, 0.5f) * shape.size.z};
        break;
    case ParticleShape::Kind::Sphere:
        p.position = RandomInBall() * shape.radius;
        break;
    }
    Vec3 direction = RandomDirection(shape.direction, shape.spread);
    // Converted once at birth, so the particles stay behind when the object moves. Otherwise they
    // remain in local space and AddToFrame carries them along with the object.
    if (worldSpace) {
        p.position = Object().LocalToWorldPoint(p.position);
        direction = Object().LocalToWorldDirection(direction);
    }
    p.velocity = direction * startSpeed.Pick();
    // Keeps the lifetime above zero, so that a fraction of it can be taken.
    p.lifetime = std::max(startLifetime.Pick(), 1e-3f);
    p.size = startSize.Pick();
    p.rotation = startRotation.Pick();
    p.spin = spin.Pick();
    p.color = startColors.empty() ? Color::White()
                                  : startColors[static_cast<std::size_t>(
                                        Random::Range(0, static_cast<int>(startColors.size())))];
    // Shifts both the flutter and the starting picture, so particles born together do not move in
    // step.
    p.phase = Random::Value();
    if (pathSpread > 0.0f) {
        p.pathOffset = RandomInBall() * pathSpread;
    }
    if (!path.empty()) {
        // A path overrides the place chosen by the shape. Its points are used as they are, so with
        // `worldSpace` they are world positions.
        p.position = PathPoint(0.0f) + p.pathOffset;
    }
    particles.push_back(p);
}

// Measures by length, so a particle covers the path at an even speed however the points are
// spaced. With pieces of length 1 and 3, fraction 0.5 means 2 along: past the first piece and a
// third into the second. `path` must not be empty.
Vec3 ParticleSystem::PathPoint(float fraction) const {
    if (path.size() == 1) {
        return path.front();
    }
    float total = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i) {
        total += Distance(path[i - 1], path[i]);
    }
    float along = Clamp01(fraction) * total;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float piece = Distance(path[i - 1], path[i]);
        // Repeated points make pieces of length 0, which must not be divided by.
        if (along <= piece && piece > 0.0f) {
            return Lerp(path[i - 1], path[i], along / piece);
        }
        along -= piece;
    }
    // Reached when rounding leaves a little over after the last piece, or when all points
    // coincide.
    return path.back();
}

void ParticleSystem::Simulate(float seconds) {
    const float dt = std::max(seconds, 0.0f);
    // The particles already out move first; those born in this step start where they are born.
    for (Particle& p : particles) {
        p.age += dt;
    }
    // Removing the dead before emitting makes room under `maxParticles` for this step's births.
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
    // With drag 0.5 and a step of 0.1, 0.95 of the speed is kept. The clamp makes strong drag or a
    // long step stop a particle instead of reversing it.
    const float keep = Clamp01(1.0f - drag * dt);
    for (Particle& p : particles) {
        p.rotation += p.spin * dt;
        if (path.empty()) {
            p.velocity = (p.velocity + gravity * dt) * keep;
            p.position += p.velocity * dt;
        } else {
            p.position = PathPoint(p.LifeFraction()) + p.pathOffset;
        }
    }

    if (emitting) {
        // Negative while the start delay runs. With a delay of 1, a step from 0.9 to 1.1 gives
        // -0.1 to 0.1, and raising `from` to 0 emits for the last 0.1 seconds only.
        float from = time - startDelay;
        time += dt;
        float to = time - startDelay;
        while (to > 0.0f && emitting) {
            from = std::max(from, 0.0f);
            const float end = std::min(to, duration);
            // Each pass is [0, duration): a burst fires once per pass, in the step that covers it.
            for (const ParticleBurst& burst : bursts) {
                if (burst.time >= from && burst.time < end) {
                    Emit(burst.count);
                }
            }
            // Carries the fraction over between steps: at rate 10 and steps of 0.016 the credit
            // grows by 0.16, so the seventh step reaches 1.12, emits one particle and keeps 0.12.
            emitCredit += rateOverTime * std::max(0.0f, end - from);
            // A hair over, so that sums of frame times that should be whole are.
            const int whole = static_cast<int>(std::floor(emitCredit + 1e-4f));
            emitCredit = std::max(0.0f, emitCredit - static_cast<float>(whole));
            Emit(whole);
            if (to < duration) {
                break;
            }
            // A looping system with no duration would never leave this loop, so it ends like one
            // that does not loop.
            if (!looping || duration <= 0.0f) {
                emitting = false;
                break;
            }
            // Takes one pass off both clocks and goes round again for the rest. With duration 2, a
            // step from 1.9 to 2.2 covers 1.9 to 2 and then 0 to 0.2.
            to -= duration;
            time -= duration;
            from = 0.0f;
        }
    }
    if (!emitting && particles.empty()) {
        playing = false;
    }
}

// Flutter changes only where the particle is drawn; the stored position stays as simulated. The
// different factors per axis keep the three swings from running in step.
Vec3 ParticleSystem::DrawnPosition(const Particle& p) const {
    Vec3 at = p.position;
    if (flutter.LengthSquared() > 0.0f) {
        const float turn = 2.0f * kPi * (flutterFrequency * p.age + p.phase);
        at += Vec3{flutter.x * std::sin(turn), flutter.y * std::sin(1.37f * turn + 1.0f),
                   flutter.z * std::sin(0.71f * turn + 2.0f)};
    }
    return at;
}

void ParticleSystem::OnEnabled() {
    if (playOnEnable) {
        particles.clear();
        // Play ignores a system that is already playing, so the flag is cleared first to make it
        // start over.
        playing = false;
        Play(false);
    }
}

void ParticleSystem::OnDisabled() {
    // Switching off only the component leaves the particles and the clock as they are.
    if (!Object().IsActiveInTree()) {
        Stop(false, true);
    }
}

void ParticleSystem::OnFrame() {
    Simulate(FrameTime());
}

void ParticleSystem::AddToFrame(WorldFrame& frame) const {
    if (particles.empty() || !material) {
        return;
    }
    const Mat4 world = Object().WorldMatrix();
    // Local particles take their size from the object's x scale alone; the absolute value keeps a
    // mirrored object from making sizes negative, which would skip them.
    const float sizeScale = worldSpace ? 1.0f : std::fabs(Object().WorldScale().x);
    const Vec3 right = frame.CameraRight();
    const Vec3 up = frame.CameraUp();
    const Vec3 towardsCamera = Cross(right, up);
    const int frameCount = static_cast<int>(frames.size());
    // The same up-and-back count as in FrameTrack::Cycle.
    const int period = pingPongFrames && frameCount > 2 ? 2 * frameCount - 2 : frameCount;
    for (const Particle& p : particles) {
        const Vec3 local = DrawnPosition(p);
        const Vec3 centre = worldSpace ? local : world.LocalToWorldPoint(local);
        // `endSize` is a factor on the starting size: size 2 with `endSize` 0.5 is 1.5 at half
        // life.
        const float size = p.size * Lerp(1.0f, endSize, p.LifeFraction()) * sizeScale;
        if (size <= 0.0f) {
            continue;
        }
        const float angle = p.rotation * kDegToRad;
        // Half the quad's width and height, turned within the camera's plane; the corners then run
        // top left, top right, bottom right, bottom left.
        const Vec3 across = (right * std::cos(angle) + up * std::sin(angle)) * (0.5f * size);
        const Vec3 along = (up * std::cos(angle) - right * std::sin(angle)) * (0.5f * size);
        const QuadCorners3 corners{centre - across + along, centre + across + along,
                                   centre + across - along, centre - across - along};
        Color color{p.color.r * material->color.r, p.color.g * material->color.g,
                    p.color.b * material->color.b,
                    p.color.a * material->color.a * Fade(p, fadeIn, fadeOut)};
        if (material->lit) {
            color = LitColor(color, frame.Lighting().LightAt(centre, towardsCamera, true));
        }
        std::shared_ptr<Texture> texture = material->MainTexture();
        if (frameCount > 0) {
            const int step = static_cast<int>(
                std::floor(p.age * framesPerSecond + p.phase * static_cast<float>(period)));
            // In C++ the remainder of a negative number is negative, as when `framesPerSecond` is
            // below 0, so the period is added to keep the index valid: -1 with period 6 becomes 5,
            // which shows frame 1 of 4.
            const int phase = ((step % period) + period) % period;
            texture = frames[static_cast<std::size_t>(phase < frameCount ? phase : period - phase)];
        }
        frame.AddQuad(material->renderQueue, corners, centre, std::move(texture), {}, Vec2::One(),
                      color);
    }
}

} // namespace platform
