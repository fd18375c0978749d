/*
 * Runs one particle effect: the late step moves the living particles, lets the emitter add new
 * ones, and the mesh pass then draws what is alive. A restart sets the clock to minus the delay
 * and marks the burst and the prewarm as due, and the next late step acts on those marks. Within a
 * step, moving comes before emitting, so a newborn particle is first moved one step later. Local
 * particles keep positions in the object's space, while world particles are converted once, at
 * birth.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/base/Statics.h"
#include "engine/base/Time.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace qv {

namespace {

// A prewarm takes steps of this length, so a longest lifetime of 2 seconds costs about 60 of them.
constexpr float kPrewarmStepSeconds = 1.f / 30;
constexpr float kLongestPrewarmSeconds = 30;

/// Makes every run of an effect differ, without touching the game's random source.
struct ParticleSeeds {
    Random random;
};

// Counter-clockwise from the x axis: straight up gives 90, and a zero vector gives 0.
float DegreesOf(Vec2 direction) {
    return std::atan2(direction.y, direction.x) * kRadToDeg;
}

} // namespace

// The ends may come in either order: "5,2" is stored as 2 to 5.
void ReadValue(const ValueText& source, FloatRange& range) {
    Vec2 ends;
    ReadValue(source, ends);
    range = {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

void ParticleSystem::Restart() {
    m_pRandom = Random(Static<ParticleSeeds>().random.Next());
    m_pParticles.clear();
    m_fRoundTime = -m_fDelay;
    m_fOwed = 0;
    m_bEmitting = true;
    m_bBurstDue = true;
    m_bPrewarmDue = m_bPrewarm;
}

void ParticleSystem::OnLateFrame() {
    // The mark is cleared first, so a restart prewarms once. The time simulated here also uses up
    // the delay.
    if (std::exchange(m_bPrewarmDue, false)) {
        for (float left = std::min(m_vLifetime.max, kLongestPrewarmSeconds); left > 0; left -= kPrewarmStepSeconds)
            Simulate(kPrewarmStepSeconds);
    }
    Simulate(Time::DeltaTime());
}

void ParticleSystem::Simulate(float seconds) {
    MoveParticles(seconds);
    if (m_bEmitting)
        RunEmitter(seconds);
}

void ParticleSystem::MoveParticles(float seconds) {
    // Exponential decay makes the drag independent of the frame rate: two half steps multiply to
    // the same factor as one whole step.
    const float kept = std::exp(-m_fDrag * seconds);
    for (Particle& particle : m_pParticles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity - Vec2{0, m_fGravity * seconds}) * kept;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(m_pParticles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::RunEmitter(float seconds) {
    // A step that crosses the end of the delay earns only for the part after it: from -0.01, a
    // step of 0.03 counts 0.02 seconds.
    const float from = std::max(m_fRoundTime, 0.f);
    m_fRoundTime += seconds;
    if (m_fRoundTime < 0)
        return;

    // Without a loop, time past the duration earns nothing: at rate 10 and duration 1, a step from
    // 0.95 to 1.05 earns 0.5. With a loop the overrun is paid here, and the next round starts
    // behind it.
    m_fOwed += m_fRate * ((m_bLoop ? m_fRoundTime : std::min(m_fRoundTime, m_fDuration)) - from);
    Emit(SaturateCast(m_fOwed));
    // Only the fraction is carried on, so particles that the maximum turned away are not made up
    // for later.
    m_fOwed -= std::trunc(m_fOwed);
    if (std::exchange(m_bBurstDue, false))
        Emit(m_nBurst);

    if (m_fRoundTime >= m_fDuration) {
        m_fRoundTime = m_fDuration > 0 ? std::fmod(m_fRoundTime, m_fDuration) : 0;
        m_bEmitting = m_bLoop;
        // Takes effect in the next step, and only if the loop keeps the emitter running.
        m_bBurstDue = true;
    }
}

void ParticleSystem::Emit(int count) {
    for (; count > 0 && ParticleCount() < m_nMax && !m_pSprites.empty(); --count) {
        const Particle particle = MakeParticle();
        // Drawing dereferences the sprite and divides by the lifetime, so such a particle must
        // never enter the list.
        if (!particle.sprite || particle.lifetime <= 0)
            return;
        m_pParticles.push_back(particle);
    }
}

template <class T>
const T& ParticleSystem::DrawFrom(const std::vector<T>& items) {
    // The list must not be empty; both callers check that first.
    return items[static_cast<size_t>(m_pRandom.Range(0, static_cast<int>(items.size())))];
}

ParticleSystem::Particle ParticleSystem::MakeParticle() {
    Particle particle{.sprite = DrawFrom(m_pSprites).get(), .position = PointInShape()};
    Vec2 heading = m_bRadial ? particle.position.Normalized() : Vec2{};
    // Reached without radial motion, or by a radial particle born at the very centre, which gets a
    // heading from the full circle. Otherwise direction 90 with spread 40 gives 70 to 110 degrees.
    if (heading == Vec2{})
        heading = Vec2{1, 0}.Rotated(m_fDirection + Draw({-0.5f, 0.5f}) * (m_bRadial ? 360 : m_fSpread));
    particle.velocity = heading * Draw(m_vSpeed);
    particle.angle = Draw(m_vAngle);
    particle.spin = Draw(m_vSpin);
    particle.lifetime = Draw(m_vLifetime);
    // The size is a width: 20 for a sprite 80 wide gives a scale of 0.25, and the height follows
    // in proportion.
    if (m_vSize && particle.sprite)
        particle.scale = Draw(*m_vSize) / particle.sprite->Size().x;
    if (!m_pColors.empty())
        particle.color = DrawFrom(m_pColors);

    if (m_eSpace == EParticleSpace::World) {
        const Affine& toWorld = Object().LocalToWorld();
        particle.position = toWorld.Point(particle.position);
        particle.velocity = toWorld.Direction(particle.velocity);
        particle.scale *= toWorld.right.Length();
    }
    return particle;
}

// The area is the full width and height, hence the halves: a box of 100 by 40 reaches from -50 to
// 50 and from -20 to 20.
Vec2 ParticleSystem::PointInShape() {
    switch (m_eShape) {
    case EEmitterShape::Disc: return m_pRandom.InsideUnitCircle() * m_vArea / 2;
    case EEmitterShape::Ring: return Vec2{1, 0}.Rotated(Draw({0, 360})) * m_vArea / 2;
    case EEmitterShape::Box: return Vec2{Draw({-1, 1}), Draw({-1, 1})} * m_vArea / 2;
    case EEmitterShape::Point: break;
    }
    return {};
}

void ParticleSystem::OnPopulateMesh(Mesh& mesh) {
    // World particles already hold world positions, so the object's transform must not move them
    // again.
    if (m_eSpace == EParticleSpace::World)
        mesh.SetTransform({});
    mesh.SetBlend(m_bAdditive ? EBlend::Additive : EBlend::Normal);
    for (const Particle& particle : m_pParticles) {
        // From 0 to just under 1, because particles that reached their lifetime have been erased.
        const float life = particle.age / particle.lifetime;
        const float scale = particle.scale * m_pSizeOverLife.Evaluate(life);
        const float angle = particle.angle + (m_bAlign ? DegreesOf(particle.velocity) : 0);
        mesh.AddSprite(*particle.sprite, Affine::Make(particle.position, angle, {scale, scale}),
                       particle.color * m_pColorOverLife.Evaluate(life));
    }
}

} // namespace qv
