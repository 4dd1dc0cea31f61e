#pragma once

#include "core/PointUtils.h"
#include "core/Uncopyable.h"
#include "platform/scene/Node.h"

// A node that lines its children up in a row or a column, one margin apart, sized to
// them. Adding (the one-argument form) or removing a child lays it out again.
class AlignedNode : public platform::Node, private zf::core::Uncopyable {
public:
    enum Direction : int {
        ROW = 0,
        COLUMN = 1,
    };

    static AlignedNode* create(Direction direction, int margin);

    void setMargin(float margin);
    float getMargin() const { return _margin; }
    // Applied by the next layout.
    void setHPos(zf::core::PointUtils::HPos position) { _hpos = position; }
    void setVPos(zf::core::PointUtils::VPos position) { _vpos = position; }

    using Node::addChild;
    void addChild(platform::Node* child) override;
    using Node::removeChild;
    void removeChild(platform::Node* child, bool cleanup) override;
    void align();

protected:
    bool initWithDirection(Direction direction, int margin);

private:
    Direction _direction = ROW;
    float _margin = 0;
    zf::core::PointUtils::HPos _hpos = zf::core::PointUtils::HPos::CENTER;
    zf::core::PointUtils::VPos _vpos = zf::core::PointUtils::VPos::CENTER;
};
