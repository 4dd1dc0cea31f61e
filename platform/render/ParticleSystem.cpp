/*
 * Emits particles from property-list settings, ages them each frame and hands them to the renderer
 * as one batch of quads. The settings are read once at init; after that, update turns elapsed time
 * into new particles, moves and fades the live ones and drops the expired, and draw rebuilds the
 * vertices from what is left. Emission and ageing are separate steps, so a stopped system still
 * plays out its live particles. Init must come first, since it sets the particle limit, the rate
 * and the texture that the later steps rely on.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/render/GLProgram.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureCache.h"
#include "platform/storage/FileUtils.h"
#include "platform/storage/PropertyList.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr float DEGREES_TO_RADIANS = 3.14159265358979323846f / 180.0f;

float number(const ValueMap& dictionary, const std::string& key, float fallback = 0.0f)
{
    auto found = dictionary.find(key);
    return found == dictionary.end() ? fallback : found->second.asFloat();
}

} // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile)
{
    return createWithInit<ParticleSystem, const std::string&>(&ParticleSystem::initWithFile, plistFile);
}

ParticleSystem* ParticleSystem::createWithDictionary(const ValueMap& dictionary, const std::string& folder)
{
    return createWithInit<ParticleSystem, const ValueMap&, const std::string&>(&ParticleSystem::initWithDictionary,
                                                                               dictionary, folder);
}

ParticleSystem::ParticleSystem() : GLProgramHolder(GLProgram::SHADER_SPRITE_NO_MVP) {}

ParticleSystem::~ParticleSystem()
{
    safeRelease(_texture);
}

// The texture is looked up beside the plist, so the folder is passed on with its trailing slash:
// "a/b/fire.plist" gives "a/b/". A path without a slash gives an empty folder.
bool ParticleSystem::initWithFile(const std::string& plistFile)
{
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(plistFile);
    if (fullPath.empty()) {
        return false;
    }
    ValueMap dictionary = PropertyList::mapFromFile(fullPath);
    if (dictionary.empty()) {
        return false;
    }
    std::size_t slash = fullPath.find_last_of('/');
    return initWithDictionary(dictionary, slash == std::string::npos ? std::string() : fullPath.substr(0, slash + 1));
}

bool ParticleSystem::initWithDictionary(const ValueMap& d, const std::string& folder)
{
    if (!Node::init()) {
        return false;
    }
    // Clamped while still a float, because converting a negative float to an unsigned type is
    // undefined. At the cap, draw fills 16384 * 4 = 65536 vertices.
    _maxParticles = static_cast<std::size_t>(std::clamp(number(d, "maxParticles"), 0.0f, 16384.0f));
    _duration = number(d, "duration", -1.0f);
    _life = {std::max(0.0f, number(d, "particleLifespan")), number(d, "particleLifespanVariance")};
    // By default the pool fills in one mean lifetime: 100 particles living 2 s give 50 a second. A
    // zero lifespan gives rate 0, which avoids the division and makes update emit nothing.
    float defaultRate = _life.value > 0.0f ? static_cast<float>(_maxParticles) / _life.value : 0.0f;
    _emissionRate = std::max(0.0f, number(d, "emissionRate", defaultRate));
    _angle = {number(d, "angle"), number(d, "angleVariance")};
    _speed = {number(d, "speed"), number(d, "speedVariance")};
    _gravity = Vec2(number(d, "gravityx"), number(d, "gravityy"));
    _positionVariance = Vec2(number(d, "sourcePositionVariancex"), number(d, "sourcePositionVariancey"));
    _startSize = {number(d, "startParticleSize"), number(d, "startParticleSizeVariance")};
    _finishSize = {number(d, "finishParticleSize", -1.0f), number(d, "finishParticleSizeVariance")};
    const char* channels[4] = {"Red", "Green", "Blue", "Alpha"};
    for (int c = 0; c < 4; ++c) {
        std::string channel = channels[c];
        _startColor[c] = {number(d, "startColor" + channel), number(d, "startColorVariance" + channel)};
        _finishColor[c] = {number(d, "finishColor" + channel), number(d, "finishColorVariance" + channel)};
    }
    auto source = d.find("blendFuncSource");
    auto destination = d.find("blendFuncDestination");
    // Both factors must be given; with only one of them the default blend stays.
    if (source != d.end() && destination != d.end()) {
        _blend =
            BlendFunc {static_cast<GLenum>(source->second.asInt()), static_cast<GLenum>(destination->second.asInt())};
    }
    auto textureName = d.find("textureFileName");
    if (textureName != d.end() && !textureName->second.asString().empty()) {
        std::string name = textureName->second.asString();
        Texture2D* texture =
            TextureCache::getInstance()->addImage(FileUtils::isAbsolutePath(name) ? name : folder + name);
        setTexture(texture);
    }
    // Covers a missing or empty name as well as a load that left no texture.
    if (_texture == nullptr) {
        setTexture(TextureCache::getInstance()->getWhiteTexture());
    }
    // update emits only below this limit, so push_back never has to reallocate.
    _particles.reserve(_maxParticles);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

void ParticleSystem::setTexture(Texture2D* texture)
{
    assignRetained(_texture, texture);
}

// Updates are scheduled only between entering and leaving. Leaving keeps the particles and
// counters, so the effect goes on from where it was when the node enters again.
void ParticleSystem::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::onExit()
{
    unscheduleUpdate();
    Node::onExit();
}

void ParticleSystem::stopSystem()
{
    _active = false;
    _emitCounter = 0.0f;
}

// Spreads evenly around the value: 10 with variance 2 gives 8 to 12. Every call advances the
// shared generator, so adding, dropping or reordering calls changes all the particles that follow.
float ParticleSystem::random(const Range& range)
{
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    return range.value + range.variance * unit(_random);
}

void ParticleSystem::emitParticle()
{
    Particle particle;
    // A variance larger than the lifespan can go below zero; the small floor keeps the divisions
    // by timeToLive finite.
    particle.timeToLive = std::max(0.0001f, random(_life));
    particle.position = Vec2(random({0.0f, _positionVariance.x}), random({0.0f, _positionVariance.y}));
    float angle = random(_angle) * DEGREES_TO_RADIANS;
    particle.velocity = Vec2::forAngle(angle) * random(_speed);
    float startSize = std::max(0.0f, random(_startSize));
    // A negative finish size means no change: deltaSize becomes 0, and no random number is drawn
    // for it.
    float finishSize = _finishSize.value < 0.0f ? startSize : std::max(0.0f, random(_finishSize));
    particle.size = startSize;
    // Changes are stored per second: from size 10 to 30 over 2 s is +10. The colour channels work
    // the same way.
    particle.deltaSize = (finishSize - startSize) / particle.timeToLive;
    float start[4];
    float finish[4];
    for (int c = 0; c < 4; ++c) {
        start[c] = std::clamp(random(_startColor[c]), 0.0f, 1.0f);
        finish[c] = std::clamp(random(_finishColor[c]), 0.0f, 1.0f);
    }
    particle.color = Color4F(start[0], start[1], start[2], start[3]);
    particle.deltaColor =
        Color4F((finish[0] - start[0]) / particle.timeToLive, (finish[1] - start[1]) / particle.timeToLive,
                (finish[2] - start[2]) / particle.timeToLive, (finish[3] - start[3]) / particle.timeToLive);
    _particles.push_back(particle);
}

void ParticleSystem::update(float dt)
{
    if (_active && _emissionRate > 0.0f) {
        float rate = 1.0f / _emissionRate;
        _emitCounter += dt;
        // Time left over is carried to the next frame. At 50 a second the interval is 0.02 s, so a
        // 0.05 s frame emits two particles and keeps 0.01 s.
        while (_particles.size() < _maxParticles && _emitCounter > rate) {
            emitParticle();
            _emitCounter -= rate;
        }
        if (_particles.size() >= _maxParticles) {
            // While the pool is full, at most one interval is saved up; otherwise the waiting time
            // would burst out as soon as particles die.
            _emitCounter = std::min(_emitCounter, rate);
        }
        _elapsed += dt;
        // Checked after emitting, so the frame that passes the duration still emits. A negative
        // duration never ends.
        if (_duration >= 0.0f && _elapsed > _duration) {
            stopSystem();
        }
    }
    // Runs for stopped systems too, and ages particles emitted just above by the full dt. Velocity
    // changes before position, so gravity already acts on this frame's move.
    for (Particle& particle : _particles) {
        particle.timeToLive -= dt;
        particle.velocity += _gravity * dt;
        particle.position += particle.velocity * dt;
        particle.size = std::max(0.0f, particle.size + particle.deltaSize * dt);
        particle.color.r += particle.deltaColor.r * dt;
        particle.color.g += particle.deltaColor.g * dt;
        particle.color.b += particle.deltaColor.b * dt;
        particle.color.a += particle.deltaColor.a * dt;
    }
    // Colours can overshoot their finish only in the step that ends a particle's life, and it is
    // removed here before it can be drawn. The order of the rest is kept, so older particles stay
    // first in the batch.
    _particles.erase(std::remove_if(_particles.begin(), _particles.end(),
                                    [](const Particle& particle) { return particle.timeToLive <= 0.0f; }),
                     _particles.end());
}

void ParticleSystem::draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags)
{
    if (_particles.empty() || _texture == nullptr || getDisplayedOpacity() == 0) {
        return;
    }
    // Four vertices a particle; the buffer is a member so that its memory is reused between
    // frames.
    _vertices.resize(_particles.size() * 4);
    float maxU = _texture->getMaxS();
    float maxV = _texture->getMaxT();
    const Vec2 anchor = getAnchorPointInPoints();
    for (std::size_t i = 0; i < _particles.size(); ++i) {
        const Particle& particle = _particles[i];
        Color4B color = vertexColor(particle.color, getDisplayedOpacity());
        float half = particle.size * 0.5f;
        // The four arrays share one corner order: low y left and right, then high y left and
        // right. v runs against y, so the low corners take maxV and the high ones 0.
        const float xs[4] = {-half, half, -half, half};
        const float ys[4] = {-half, -half, half, half};
        const float us[4] = {0.0f, maxU, 0.0f, maxU};
        const float vs[4] = {maxV, maxV, 0.0f, 0.0f};
        for (int corner = 0; corner < 4; ++corner) {
            Vertex& vertex = _vertices[i * 4 + static_cast<std::size_t>(corner)];
            vertex.x = anchor.x + particle.position.x + xs[corner];
            vertex.y = anchor.y + particle.position.y + ys[corner];
            vertex.u = us[corner];
            vertex.v = vs[corner];
            vertex.setColor(color);
        }
    }
    // The count is in quads, not vertices.
    renderer->addQuads(getGlobalZOrder(), _texture, getStateForCommand(), _blend, _vertices.data(), _particles.size(),
                       transform);
}

} // namespace platform
