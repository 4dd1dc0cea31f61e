#pragma once

#include "core/Uncopyable.h"
#include "platform/scene/Node.h"

#include <string>

class AlignedNode;
class StageData;
namespace platform {
class Label;
class Sprite;
} // namespace platform

// One entry of the result menu's card column: an icon beside a short text. The card
// only knows its look and whether it may be offered; the menu reports its touches.
class ResultCard : public platform::Node, private zf::core::Uncopyable {
public:
    enum Type : int {
        BUILDER = 0,
        COIN = 1,
        FAVORITE = 2,
        LIKE = 3,
        OTHER_PLAY = 4,
        REPLAY = 5,
        SHARE = 6,
        // No kind: refused by the initialisation.
        NONE = 7,
    };
    static constexpr int ROW_SPACING = 10;
    static constexpr float TEXT_FONT_SIZE = 40.0f;
    static const platform::Color3B TEXT_GREY;

    // Null for a kind outside 0 to 6.
    static ResultCard* create(StageData* stageData, Type type);
    ~ResultCard() override;

    Type getType() const { return _type; }
    // Changes the look for an activated state; nothing by default.
    virtual void setActivated(bool activated);
    // Whether the card may be offered; true by default.
    virtual bool canShow() const;

    platform::Node* getIconNode() const { return _icon; }
    platform::Node* getContentsNode() const { return _contents; }

protected:
    ResultCard() = default;
    bool initWithStage(StageData* stageData, Type type);
    StageData* getStageData() const { return _stageData; }
    // The localised text of the key in grey at the card's font size, left and top aligned.
    static platform::Label* createTextLabel(const std::string& key);
    // A sprite of the frame; an empty sprite when the frame is missing.
    static platform::Sprite* createIconSprite(const std::string& frameName);

    virtual platform::Node* getIcon() const = 0;
    virtual platform::Node* getContents() const = 0;
    // Lines the icon and the contents up again after the contents changed size; the row keeps
    // its left edge.
    void alignRow();

private:
    StageData* _stageData = nullptr;
    Type _type = NONE;
    platform::Node* _icon = nullptr;
    platform::Node* _contents = nullptr;
    AlignedNode* _row = nullptr;
};
