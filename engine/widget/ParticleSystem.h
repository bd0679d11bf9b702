#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/widget/ParticleConfig.h"

namespace engine {

// Emits square particles of one texture while on stage.
class ParticleSystem : public Node {
public:
    static ParticleSystem* create() { return make<ParticleSystem>(); }
    // From a property list, whose picture lies beside it. Null, with a logged error, when either cannot be loaded.
    static ParticleSystem* create(const std::string& file) { return make<ParticleSystem>(file); }
    using Node::init;
    bool init(const std::string& file);

    // Changes hold for the particles that are still to come.
    ParticleConfig& config() { return m_config; }
    Texture* getTexture() const { return m_texture; }
    void setTexture(Texture* texture);

    // Leaves its parent once it has stopped and its last particle has died.
    bool isAutoRemoveOnFinish() const { return m_autoRemove; }
    void setAutoRemoveOnFinish(bool remove) { m_autoRemove = remove; }

    bool isActive() const { return m_active; }
    unsigned getParticleCount() const { return m_particles.size(); }
    // Living particles go on.
    void stopSystem() { m_active = false; }
    // Starts again from nothing.
    void resetSystem();

    void onEnter() override;
    void update(float dt) override;
    void draw() override;

private:
    struct Particle {
        float age, life;
        Point birthplace;  // of the system, in the space that the particle stays put in
        Point offset, velocity;
        float radialAccel, tangentialAccel;
        float angle, turnRate, startRadius, endRadius;
        float startSize, endSize, startSpin, endSpin;
        Color4F startColor, endColor;
    };

    void emit(float dt);
    Particle newParticle(Point birthplace) const;
    void move(Particle& particle, float dt) const;
    AffineTransform toRestingSpace() const;

    ParticleConfig m_config;
    RefPtr<Texture> m_texture;
    std::vector<Particle> m_particles;
    float m_elapsed = 0, m_due = 0;
    bool m_active = true, m_autoRemove = false;
};

}  // namespace engine
