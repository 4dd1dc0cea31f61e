/*
 * Lays out a text with three dot labels at its right and shows the dots one by one from update().
 * The dots are built hidden along with the text, so the node keeps its size while they come and
 * go. startLoading() first resets through stopLoading(), and update() works from _frameCounter
 * alone, so the pace follows the frame rate and not the elapsed time.
 */
#include "ui/loading/LoadingLabel.h"

#include "core/PointUtils.h"
#include "core/localize/LabelUtils.h"
#include "platform/text/Label.h"

using namespace platform;
using zf::core::PointUtils;

namespace {
const Color3B TEXT_COLOR(69, 69, 69);
}

LoadingLabel* LoadingLabel::create(const std::string& text, float fontSize)
{
    auto* label = new LoadingLabel();
    return autoreleaseIfInitialized(label, label->initWithText(text, fontSize));
}

bool LoadingLabel::initWithText(const std::string& text, float fontSize)
{
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);

    _textLabel = zf::core::LabelUtils::createLabel(text, fontSize, TEXT_COLOR);
    if (_textLabel == nullptr) {
        return false;
    }
    _textLabel->setAnchorPoint(Vec2::ZERO);
    _textLabel->setPosition(
        PointUtils::pointToParent(_textLabel, this, PointUtils::HPos::LEFT, PointUtils::VPos::BOTTOM));
    addChild(_textLabel);

    for (std::size_t i = 0; i < _marks.size(); ++i) {
        Label* mark = zf::core::LabelUtils::createLabel(".", fontSize, TEXT_COLOR);
        if (mark == nullptr) {
            return false;
        }
        mark->setAnchorPoint(Vec2::ZERO);
        const Vec2 besideText =
            PointUtils::pointToSibling(mark, _textLabel, PointUtils::HPos::OUTSIDE_RIGHT, PointUtils::VPos::BOTTOM);
        // With marks 10 wide, the three stand 0, 10 and 20 to the right of the first place beside
        // the text.
        mark->setPosition(besideText + Vec2(static_cast<float>(i) * mark->getContentSize().width, 0));
        mark->setVisible(false);
        addChild(mark);
        _marks[i] = mark;
    }
    const Size textSize = _textLabel->getContentSize();
    // Room for the hidden marks is counted in: a text 100 wide with marks 10 wide gives 130.
    setContentSize(Size(textSize.width + 3 * _marks[0]->getContentSize().width, textSize.height));
    return true;
}

void LoadingLabel::startLoading()
{
    stopLoading();
    scheduleUpdate();
}

void LoadingLabel::stopLoading()
{
    unscheduleUpdate();
    for (Label* mark : _marks) {
        mark->setVisible(false);
    }
    _frameCounter = 0;
}

void LoadingLabel::update(float)
{
    // Integer division gives 0 for frames 0 to 15, 1 for 16 to 31, 2 for 32 to 47 and 3 for 48 to
    // 63; then the counter wraps and all marks vanish.
    const int shown = _frameCounter / FRAMES_PER_MARK;
    for (std::size_t k = 0; k < _marks.size(); ++k) {
        _marks[k]->setVisible(static_cast<int>(k) < shown);
    }
    _frameCounter = (_frameCounter + 1) % CYCLE_FRAMES;
}
