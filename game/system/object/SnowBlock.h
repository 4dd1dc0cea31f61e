#pragma once

#include "game/system/object/IObjectInfo.h"

#include "core/Uncopyable.h"
#include "game/system/PhysicsBitmask.h"
#include "platform/scene/Node.h"

#include <string>

#include <rapidjson/document.h>

namespace platform {
class EventListenerPhysicsContact;
class PhysicsContact;
class Sprite;
} // namespace platform

// A breakable block of snow with its outline from a shape file: it turns slowly, and the
// first ball that touches it makes it fade out and vanish. The small and the big block
// differ only in their assets, masks and kind.
class SnowBlock : public platform::Node, private zf::core::Uncopyable, public IObjectInfo {
public:
    static constexpr float TURN_DEGREES_PER_SECOND = 10.0f;
    static constexpr float BREAK_SECONDS = 0.8f;

    struct Kind {
        object::Type type;
        const char* shapeFile;
        const char* frameName;
        const char* bodyName;
        const PhysicsBitmask* bitmask;
    };

    ~SnowBlock() override;

    using Node::setScale;
    // Uniform, by the larger factor.
    void setScale(float scaleX, float scaleY) override;
    void onEnterTransitionDidFinish() override;
    bool init() override;

    void toJson(StageJson::Writer& writer) override;
    object::Type getType() const override { return _kind.type; }

    bool onContactBegin(platform::PhysicsContact& contact);
    bool isBroken() const { return _broken; }
    platform::Sprite* getSprite() const { return _sprite; }

protected:
    explicit SnowBlock(const Kind& kind);
    void generateBody();
    // Applies an entry's position, rotation and per-axis scales; false to skip it.
    bool applyEntry(const rapidjson::Value& entry);

    template <typename Block>
    static Block* createBlock()
    {
        auto* block = new (std::nothrow) Block();
        return platform::autoreleaseIfInitialized(block, block != nullptr && block->init());
    }
    template <typename Block>
    static Block* createBlock(const rapidjson::Value& entry)
    {
        Block* block = createBlock<Block>();
        return block != nullptr && block->applyEntry(entry) ? block : nullptr;
    }

private:
    static constexpr int TURN_ACTION_TAG = 0x5a0f;

    const Kind& _kind;
    platform::Sprite* _sprite = nullptr;
    platform::EventListenerPhysicsContact* _contactListener = nullptr;
    bool _broken = false;
};
