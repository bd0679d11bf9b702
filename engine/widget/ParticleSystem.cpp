/*
 * Runs and draws the particles of one node. Each update first drops the particles whose life is
 * over, then moves the others, and last emits new ones with values picked at random around the
 * configured ones. Emission stores where the system stood in the space given by toRestingSpace,
 * and drawing maps that point back through the inverse, so particles can stay behind when the node
 * moves. Positions are stepped from frame to frame, while size, spin and colour are worked out
 * from age during drawing.
 */
#include "engine/widget/ParticleSystem.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// With a unit between 0 and 1, a value of 10 and a variance of 3 give 7 to 13.
float pick(float value, float variance) { return value + variance * (Random::unit() * 2 - 1); }
float pick(ParticleConfig::Varied<float> range) { return pick(range.value, range.variance); }

Color4F pick(const ParticleConfig::Varied<Color4F>& range) {
    auto channel = [&](float Color4F::*member) {
        // The variance can push a channel out of range, and draw turns 255 times the channel into
        // a byte, which needs 0 to 1.
        return std::clamp(pick(range.value.*member, range.variance.*member), 0.0f, 1.0f);
    };
    return {channel(&Color4F::r), channel(&Color4F::g), channel(&Color4F::b), channel(&Color4F::a)};
}

float pickEnd(ParticleConfig::Varied<float> range, float start) {
    // The marker is compared before any variance is added. It yields the start already picked for
    // this particle, so the two ends match exactly and the end's own variance is ignored.
    return range.value == ParticleConfig::kSameAsStart ? start : std::max(0.0f, pick(range));
}

Point direction(float radians) { return {std::cos(radians), std::sin(radians)}; }

}  // namespace

bool ParticleSystem::init(const std::string& file) {
    auto config = ParticleConfig::load(file);
    if (!config) return false;
    m_config = *config;
    setBlendFunc(config->blend);
    if (config->textureFile.empty()) return true;
    setTexture(TextureCache::shared()->addImage(config->textureFile));
    return m_texture != nullptr;
}

void ParticleSystem::setTexture(Texture* texture) { m_texture = texture; }

void ParticleSystem::resetSystem() {
    m_particles.clear();
    m_elapsed = m_due = 0;
    m_active = true;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate(1);  // after whatever moves the system
}

void ParticleSystem::update(float dt) {
    // Dropping comes before moving, so that age / life stays below 1 in move and draw.
    std::erase_if(m_particles, [dt](const Particle& particle) { return particle.age + dt >= particle.life; });
    for (Particle& particle : m_particles) move(particle, dt);
    if (m_active) emit(dt);
    // Checked after emit, which may just have stopped the system. Nothing follows the removal, as
    // it can release this object.
    if (m_autoRemove && !m_active && m_particles.empty()) removeFromParent();
}

void ParticleSystem::emit(float dt) {
    int room = std::min(m_config.totalParticles, ParticleConfig::kMaxParticles) - static_cast<int>(m_particles.size());
    // The fraction is carried over: 25 a second for 0.1 s makes 2.5 due, so two are born and 0.5
    // stays. The cap at the free room keeps a full system from saving up births for a later burst.
    m_due = std::min<float>(m_due + m_config.emissionRate * dt, room);
    Point birthplace = toRestingSpace().apply(Point());
    for (; m_due >= 1; --m_due) {
        Particle particle = newParticle(birthplace);
        // A life of 0 or less uses up its turn without a particle, as later steps divide by life.
        // The move by 0 seconds gives a radius particle its first offset from angle and start
        // radius; otherwise it changes nothing.
        if (particle.life > 0) move(m_particles.emplace_back(particle), 0);
    }
    m_elapsed += dt;
    // A negative duration never stops the emission.
    if (m_config.duration >= 0 && m_elapsed > m_config.duration) stopSystem();
}

ParticleSystem::Particle ParticleSystem::newParticle(Point birthplace) const {
    const auto& source = m_config.sourcePosition;
    Particle particle{};
    particle.life = pick(m_config.life);
    particle.birthplace = birthplace;
    particle.offset = {pick(source.value.x, source.variance.x), pick(source.value.y, source.variance.y)};
    particle.angle = toRadians(pick(m_config.angle));
    particle.velocity = direction(particle.angle) * pick(m_config.speed);
    particle.radialAccel = pick(m_config.radialAccel);
    particle.tangentialAccel = pick(m_config.tangentialAccel);
    particle.turnRate = toRadians(pick(m_config.rotatePerSecond));
    particle.startRadius = pick(m_config.startRadius);
    particle.endRadius = pickEnd(m_config.endRadius, particle.startRadius);
    particle.startSize = std::max(0.0f, pick(m_config.startSize));
    particle.endSize = pickEnd(m_config.endSize, particle.startSize);
    particle.startSpin = toRadians(pick(m_config.startSpin));
    particle.endSpin = toRadians(pick(m_config.endSpin));
    particle.startColor = pick(m_config.startColor);
    particle.endColor = pick(m_config.endColor);
    return particle;
}

void ParticleSystem::move(Particle& particle, float dt) const {
    particle.age += dt;
    if (m_config.mode == ParticleConfig::Mode::kRadius) {
        particle.angle += particle.turnRate * dt;
        float radius = std::lerp(particle.startRadius, particle.endRadius, particle.age / particle.life);
        particle.offset = direction(particle.angle) * radius;
        return;
    }
    // At the very centre there is no outward direction, and dividing by a length of 0 must be
    // avoided.
    Point outward = particle.offset == Point() ? Point() : particle.offset / particle.offset.length();
    // Outward turned by a quarter: (1, 0) becomes (0, 1).
    Point sideways(-outward.y, outward.x);
    particle.velocity += (m_config.gravity + outward * particle.radialAccel + sideways * particle.tangentialAccel) * dt;
    particle.offset += particle.velocity * dt;
}

AffineTransform ParticleSystem::toRestingSpace() const {
    switch (m_config.positionType) {
    case ParticleConfig::PositionType::kFree: return nodeToWorldTransform();
    case ParticleConfig::PositionType::kRelative: return nodeToParentTransform();
    // The identity: birthplaces stay at the node's own origin, so its particles travel with it.
    default: return {};
    }
}

void ParticleSystem::draw() {
    AffineTransform toLocal = toRestingSpace().inverted();
    Material material = materialWith(m_texture);
    for (const Particle& particle : m_particles) {
        auto now = [t = particle.age / particle.life](float start, float end) { return std::lerp(start, end, t); };
        auto channel = [&](float Color4F::*member) {
            return std::uint8_t(255 * now(particle.startColor.*member, particle.endColor.*member));
        };
        Color3B color = tinted({channel(&Color4F::r), channel(&Color4F::g), channel(&Color4F::b)}, getDisplayedColor());
        Point side = direction(now(particle.startSpin, particle.endSpin)) * now(particle.startSize, particle.endSize);
        // Just the birthplace is mapped back. The offset is added in the node's own space, so
        // turning or scaling the node also affects particles already flying.
        Point centre = toLocal.apply(particle.birthplace) + particle.offset;

        Quad quad;
        quad.setRect({-0.5f, -0.5f, 1, 1});
        // Side holds the cosine and sine of the spin times the size, so one matrix both turns and
        // scales the unit square about its centre.
        quad.transform({side.x, -side.y, side.y, side.x, centre.x, centre.y});
        quad.setTexCoords({0, 0, 1, 1});
        // Half alpha gives 127, and a displayed opacity of 128 then leaves just under 64.
        quad.setColor(premultiplied(color, channel(&Color4F::a) * getDisplayedOpacity() / 255));
        Renderer::shared().draw(material, quad);
    }
}

}  // namespace engine
