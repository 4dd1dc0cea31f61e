/*
 * Builds the pen hint first and sizes the frame from it, so a category without a hint gives no
 * frame.
 */
#include "pen/hint/PenHintFrame.h"

#include "pen/hint/PenHintNode.h"

#include <new>

PenHintFrame* PenHintFrame::create(const Category& category)
{
    auto* frame = new (std::nothrow) PenHintFrame();
    return platform::autoreleaseIfInitialized(frame, frame != nullptr && frame->initWithCategory(category));
}

bool PenHintFrame::initWithCategory(const Category& category)
{
    _hintNode = PenHintNode::create(category);
    if (_hintNode == nullptr) {
        return false;
    }
    // A hint 200 wide gets a frame 300 wide.
    const platform::Size size(_hintNode->getContentSize().width + EXTRA_WIDTH, HEIGHT);
    return initWithContent(RoundFrame::FRAMELESS, _frameColor, size, _hintNode);
}
