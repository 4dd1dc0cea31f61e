#pragma once

#include "core/PointUtils.h"
#include "ui/Card.h"

#include <map>
#include <string>

// The card of one stage at one of five sizes. A story stage's card also carries its
// number, a check mark once cleared and a dark cover with a lock while its area is
// not playable.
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
        zf::core::PointUtils::Margin checkMargin{0};
        zf::core::PointUtils::Margin numberMargin{0};
        float numberFontSize = 0;
    };

    static constexpr unsigned char COVER_OPACITY = 128;

    // Icon frame suffix of each type.
    static const std::map<Type, std::string> FILE_PREFIX;

    // All zeros for a type outside the table.
    static LayoutParams getLayoutParams(Type type);

    Type getType() const { return _type; }
    bool isLocked() const { return _locked; }

protected:
    LevelCard() = default;
    // A card of the level size times the type's scale.
    bool initWithType(Type type);
    // The marks of a story stage: the check mark when cleared, in a playable area; the
    // cover and the lock otherwise; the stage number last, white on a locked card.
    void addStoryMarks(int stageNumber, bool cleared, bool playable);

private:
    Type _type = LARGE;
    bool _locked = false;
};
