/*
 * Puts a favourite and a like toggle side by side in one menu and passes their touches to the
 * owner's callback. The starting faces come from the stage data; after that the toggles hold the
 * state, and restore sets it back when the owner asks. A like locks its toggle, while a favourite
 * can be switched both ways.
 */
#include "craft/play/CraftReviewBoard.h"

#include "app/common/SoundManager.h"
#include "core/PointUtils.h"
#include "craft/play/CraftReviewToggleFactory.h"
#include "platform/ui/Menu.h"

#include <new>

using zf::core::PointUtils;

CraftReviewBoard* CraftReviewBoard::create(const stage::remote::Information& stage, const ReviewCallback& callback)
{
    auto* board = new (std::nothrow) CraftReviewBoard();
    return platform::autoreleaseIfInitialized(board, board != nullptr && board->initWithStage(stage, callback));
}

bool CraftReviewBoard::initWithStage(const stage::remote::Information& stage, const ReviewCallback& callback)
{
    if (!Node::init()) {
        return false;
    }
    _onReview = callback;
    _favorite = CraftReviewToggleFactory::createFavToggle(
        CraftReviewToggleFactory::COUNTER_CARD, stage.favorite ? toggle::FIRST : toggle::SECOND,
        [this](ToggleButton* toggle, toggle::state state) { onFavTouched(toggle, state); });
    _like = CraftReviewToggleFactory::createLikeToggle(
        CraftReviewToggleFactory::COUNTER_CARD, stage.like ? toggle::FIRST : toggle::SECOND, stage.likeCount,
        [this](ToggleButton* toggle, toggle::state state) { onLikeTouched(toggle, state); });
    _menu = platform::Menu::create();
    if (_favorite == nullptr || _like == nullptr || _menu == nullptr) {
        return false;
    }
    // A like given earlier starts locked, just as one given in this session ends up.
    if (stage.like) {
        _like->setEnabled(false);
    }
    // The width is both toggles plus the gap: with toggles 66 and 90 wide it is 66 + 90 + 20 =
    // 176. The favourite then sits at the left edge and the like at the right, which leaves the
    // gap between them.
    const platform::Size size(_favorite->getContentSize().width + _like->getContentSize().width + TOGGLE_GAP, HEIGHT);
    setContentSize(size);
    _menu->setContentSize(size);
    _menu->setPosition(PointUtils::pointToParent(_menu, this, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER));
    addChild(_menu);
    _like->setPosition(PointUtils::pointToParent(_like, _menu, PointUtils::HPos::RIGHT, PointUtils::VPos::BOTTOM));
    _favorite->setPosition(
        PointUtils::pointToParent(_favorite, _menu, PointUtils::HPos::LEFT, PointUtils::VPos::BOTTOM));
    _menu->addChild(_like);
    _menu->addChild(_favorite);
    return true;
}

void CraftReviewBoard::restore(craft::review::Type type, toggle::state state)
{
    ToggleButton* toggle = type == craft::review::LIKE ? _like : _favorite;
    toggle->setSelectedIndex(static_cast<std::size_t>(state));
    // Going back to SECOND unlocks the like for another try, while FIRST keeps it locked. The
    // favourite is never locked, so it needs no such step.
    if (type == craft::review::LIKE) {
        toggle->setEnabled(state != toggle::FIRST);
    }
}

void CraftReviewBoard::onLikeTouched(ToggleButton* toggle, toggle::state state)
{
    // A disabled toggle still reports its touch; a like is given once.
    if (!toggle->isEnabled()) {
        return;
    }
    SoundManager::getInstance()->playSE(Sound::SE::SELECT);
    // Locked before the owner is told, because the owner may call restore from inside the
    // callback; locking afterwards would undo that unlock.
    toggle->setEnabled(false);
    if (_onReview) {
        _onReview(craft::review::LIKE, state);
    }
}

void CraftReviewBoard::onFavTouched(ToggleButton*, toggle::state state)
{
    // Only switching the favourite on has a sound here, but both directions are reported below.
    if (state == toggle::FIRST) {
        SoundManager::getInstance()->playSE(Sound::SE::SELECT);
    }
    if (_onReview) {
        _onReview(craft::review::FAVORITE, state);
    }
}
