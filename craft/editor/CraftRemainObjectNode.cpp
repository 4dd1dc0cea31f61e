/*
 * Shows the placed-object count as a label centred in a node of the label's size. Creation fails
 * without the label, because update writes to it unchecked; the first count goes through the same
 * update as later ones.
 */
#include "craft/editor/CraftRemainObjectNode.h"

#include "core/localize/LabelUtils.h"
#include "craft/editor/StageMakeMediator.h"
#include "platform/text/Label.h"

#include <new>
#include <string>

namespace {
const platform::Color3B DARK_GREY(69, 69, 69);
constexpr float FONT_SIZE = 28.0f;
} // namespace

CraftRemainObjectNode* CraftRemainObjectNode::create(int count)
{
    auto* node = new (std::nothrow) CraftRemainObjectNode();
    return platform::autoreleaseIfInitialized(node, node != nullptr && node->initWithCount(count));
}

bool CraftRemainObjectNode::initWithCount(int count)
{
    if (!Node::init()) {
        return false;
    }
    _label = zf::core::LabelUtils::createLabel("0", FONT_SIZE, DARK_GREY);
    if (_label == nullptr) {
        return false;
    }
    // The size comes from the placeholder "0" and stays, so a longer text such as "12 / 100"
    // reaches past both sides evenly.
    setContentSize(_label->getContentSize());
    _label->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    addChild(_label);
    update(count);
    return true;
}

void CraftRemainObjectNode::update(int count)
{
    _label->setString(std::to_string(count) + " / " + std::to_string(StageMakeMediator::OBJECT_LIMIT));
}
