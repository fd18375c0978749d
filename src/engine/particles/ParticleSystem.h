#pragma once

#include "engine/base/Random.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Curve.h"

namespace qv {

/// A number that is drawn anew for each particle.
struct FloatRange {
    float min = 0;
    float max = 0;
};

/// "min,max", or one number.
void ReadValue(const ValueText& source, FloatRange& range);

enum class EEmitterShape { Point, Disc, Ring, Box };

inline EnumNames<EEmitterShape> NamesOf(EEmitterShape) {
    using enum EEmitterShape;
    return {{"point", Point}, {"disc", Disc}, {"ring", Ring}, {"box", Box}};
}

enum class EParticleSpace {
    Local, ///< Particles move with the object.
    World  ///< They stay where they were born.
};

inline EnumNames<EParticleSpace> NamesOf(EParticleSpace) {
    return {{"local", EParticleSpace::Local}, {"world", EParticleSpace::World}};
}

/// Emits, moves and draws one kind of particle; docs/content.md explains its values. It starts afresh whenever it is
/// enabled, but emits only in the late step, so the object may still be placed after it has been activated.
class ParticleSystem final : public Drawable {
public:
    static void Fields(auto&& field) {
        Drawable::Fields(field);
        field("sprites", &ParticleSystem::m_pSprites);
        field("burst", &ParticleSystem::m_nBurst);
        field("rate", &ParticleSystem::m_fRate);
        field("duration", &ParticleSystem::m_fDuration);
        field("loop", &ParticleSystem::m_bLoop);
        field("delay", &ParticleSystem::m_fDelay);
        field("prewarm", &ParticleSystem::m_bPrewarm);
        field("lifetime", &ParticleSystem::m_vLifetime);
        field("speed", &ParticleSystem::m_vSpeed);
        field("direction", &ParticleSystem::m_fDirection);
        field("spread", &ParticleSystem::m_fSpread);
        field("shape", &ParticleSystem::m_eShape);
        field("area", &ParticleSystem::m_vArea);
        field("radial", &ParticleSystem::m_bRadial);
        field("gravity", &ParticleSystem::m_fGravity);
        field("drag", &ParticleSystem::m_fDrag);
        field("size", &ParticleSystem::m_vSize);
        field("angle", &ParticleSystem::m_vAngle);
        field("spin", &ParticleSystem::m_vSpin);
        field("align", &ParticleSystem::m_bAlign);
        field("colors", &ParticleSystem::m_pColors);
        field("sizeOverLife", &ParticleSystem::m_pSizeOverLife);
        field("colorOverLife", &ParticleSystem::m_pColorOverLife);
        field("additive", &ParticleSystem::m_bAdditive);
        field("space", &ParticleSystem::m_eSpace);
        field("max", &ParticleSystem::m_nMax);
    }

    /// Drops every particle and begins again.
    void Restart();
    /// Emits no more; the living particles run their course.
    void Stop() { m_bEmitting = false; }
    /// Still emitting, or with particles alive.
    bool IsPlaying() const { return m_bEmitting || !m_pParticles.empty(); }
    int ParticleCount() const { return static_cast<int>(m_pParticles.size()); }

    void OnPopulateMesh(Mesh& mesh) override;

private:
    struct Particle {
        const Sprite* sprite = nullptr;
        Vec2 position;
        Vec2 velocity;
        float scale = 1;
        float angle = 0;
        float spin = 0;
        float age = 0;
        float lifetime = 0;
        Color color;
    };

    void OnEnable() override { Restart(); }
    void OnLateFrame() override;

    void Simulate(float seconds);
    void MoveParticles(float seconds);
    void RunEmitter(float seconds);
    void Emit(int count);
    Particle MakeParticle();
    Vec2 PointInShape();
    float Draw(FloatRange range) { return m_pRandom.Range(range.min, range.max); }
    template <class T>
    const T& DrawFrom(const std::vector<T>& items);

    std::vector<Asset<Sprite>> m_pSprites;
    int m_nBurst = 0;
    float m_fRate = 0;
    float m_fDuration = 1;
    bool m_bLoop = false;
    float m_fDelay = 0;
    bool m_bPrewarm = false;
    FloatRange m_vLifetime{1, 1};
    FloatRange m_vSpeed;
    float m_fDirection = 90;
    float m_fSpread = 360;
    EEmitterShape m_eShape = EEmitterShape::Point;
    Vec2 m_vArea;
    bool m_bRadial = false;
    float m_fGravity = 0;
    float m_fDrag = 0;
    std::optional<FloatRange> m_vSize;
    FloatRange m_vAngle;
    FloatRange m_vSpin;
    bool m_bAlign = false;
    std::vector<Color> m_pColors;
    Curve m_pSizeOverLife{1};
    Gradient m_pColorOverLife{Color{}};
    bool m_bAdditive = false;
    EParticleSpace m_eSpace = EParticleSpace::Local;
    int m_nMax = 256;

    Random m_pRandom;
    /// The oldest first.
    std::vector<Particle> m_pParticles;
    /// Seconds into the round; negative during the delay.
    float m_fRoundTime = 0;
    /// The part of a particle that the rate has earned so far.
    float m_fOwed = 0;
    bool m_bEmitting = false;
    bool m_bBurstDue = false;
    bool m_bPrewarmDue = false;
};

} // namespace qv
