#pragma once

#include "platform/base/Color.h"
#include "platform/base/Value.h"
#include "platform/base/Vec2.h"
#include "platform/render/BlendFunc.h"
#include "platform/render/GLProgramHolder.h"
#include "platform/render/Vertex.h"
#include "platform/scene/Node.h"

#include <random>
#include <string>
#include <vector>

namespace platform {

class Texture2D;

// A gravity-mode emitter drawn as one batch of textured quads. Particles live in
// the system's own space. Read from a property-list dictionary with these keys
// (missing ones are 0, variances are ± ranges):
//   maxParticles, duration (-1: forever), emissionRate (default maxParticles /
//   particleLifespan), particleLifespan(+Variance), angle(+Variance) in degrees
//   counter-clockwise from +x, speed(+Variance), gravityx, gravityy,
//   sourcePositionVariancex/y, startParticleSize(+Variance),
//   finishParticleSize(+Variance) (-1: the start size),
//   startColorRed/Green/Blue/Alpha(+Variance…), finishColorRed/…/Alpha(+Variance…)
//   as 0–1, textureFileName (next to the file; none draws white squares),
//   blendFuncSource, blendFuncDestination (GL enums; default premultiplied).
// The random sequence is fixed per system, so runs repeat exactly.
class ParticleSystem : public Node, public GLProgramHolder {
public:
    // Null when the file is missing or not a dictionary.
    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithDictionary(const ValueMap& dictionary, const std::string& folder);

    ParticleSystem();
    ~ParticleSystem() override;
    virtual bool initWithFile(const std::string& plistFile);
    virtual bool initWithDictionary(const ValueMap& dictionary, const std::string& folder);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags) override;

    // Stops emitting; live particles finish their lives.
    void stopSystem();
    bool isActive() const { return _active; }
    std::size_t getParticleCount() const { return _particles.size(); }
    Texture2D* getTexture() const { return _texture; }

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Color4F color;
        Color4F deltaColor;
        float size;
        float deltaSize;
        float timeToLive;
    };
    struct Range {
        float value = 0.0f;
        float variance = 0.0f;
    };

    void setTexture(Texture2D* texture);
    float random(const Range& range);
    void emitParticle();

    std::size_t _maxParticles = 0;
    float _duration = -1.0f;
    float _emissionRate = 0.0f;
    Range _life, _angle, _speed, _startSize, _finishSize;
    Vec2 _gravity;
    Vec2 _positionVariance;
    Range _startColor[4], _finishColor[4];
    Texture2D* _texture = nullptr;
    BlendFunc _blend = BlendFunc::ALPHA_PREMULTIPLIED;

    std::vector<Particle> _particles;
    std::vector<Vertex> _vertices;
    float _elapsed = 0.0f;
    float _emitCounter = 0.0f;
    bool _active = true;
    std::minstd_rand _random {20240601u};
};

} // namespace platform
