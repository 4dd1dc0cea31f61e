#pragma once

#include "core/PointUtils.h"
#include "select/StageInformation.h"
#include "ui/Card.h"

#include <map>
#include <string>

class StageData;

// The card of one stage at one of five sizes. A story stage's card also carries its
// number, a check mark once cleared and a dark cover with a lock while its area is
// not playable or its level does not build.
class LevelCard : public Card {
public:
    // Picks the layout and the suffix of the icon frames.
    enum Type : int {
        SMALL = 0,
        MEDIUM = 1,
        LARGE = 2,
        DETAIL = 3,
        PROFILE = 4,
    };

    struct LayoutParams {
        // Applied to the level size.
        float cardScale = 0;
        zf::core::PointUtils::Margin checkMargin {0};
        zf::core::PointUtils::Margin numberMargin {0};
        float numberFontSize = 0;
    };

    static constexpr unsigned char COVER_OPACITY = 128;

    // Icon frame suffix of each type.
    static const std::map<Type, std::string> FILE_PREFIX;

    // Null for empty stage data.
    static LevelCard* create(StageData* data, Type type);
    // The thumbnail of a stage JSON text; an empty text shows the editor's starting level.
    static LevelCard* create(const std::string& json, Type type);

    // All zeros for a type outside the table.
    static LayoutParams getLayoutParams(Type type);

    ~LevelCard() override;

    // A story stage goes on with initWithStage, a user-made one with initWithJson of its
    // stage JSON; empty stage data fails.
    virtual bool initWithStageData(StageData* data, Type type);
    // No number, check mark or lock.
    virtual bool initWithJson(const std::string& json, Type type);
    // Holds new stage data of the stage, with its number and marks.
    virtual bool initWithStage(const stage::Information& stage, Type type);
    virtual bool isLocked() const { return _locked; }
    // Null for a card made from JSON text.
    virtual StageData* getStageData() const { return _stageData; }
    // The picture of a story stage at a scale, for its owner to place.
    virtual platform::Node* createLevelThumbnail(const stage::Information& stage, float scale);

    Type getType() const { return _type; }

protected:
    LevelCard() = default;
    // A card of the level size times the type's scale.
    bool initWithType(Type type);
    // The marks of a story stage: the check mark when cleared, in a playable area; the
    // cover and the lock otherwise; the stage number last, white on a locked card.
    void addStoryMarks(int stageNumber, bool cleared, bool playable);
    void setStageData(StageData* data);
    // Centres a thumbnail in the card; a null one is left out.
    void addThumbnail(platform::Node* thumbnail);

private:
    Type _type = LARGE;
    bool _locked = false;
    StageData* _stageData = nullptr;
};
