#pragma once

#include "core/Uncopyable.h"
#include "game/scene/GameType.h"
#include "game/scene/result/ResultCard.h"
#include "platform/scene/Layer.h"

#include <cstddef>
#include <functional>
#include <vector>

class AlignedNode;
class Button;
class HorizontalMenu;
class ResultThumbnail;
class StageData;
class VerticalMenu;
namespace platform {
class Menu;
class Sprite;
} // namespace platform

// The layer of a result scene that offers what to do after a play: the play's
// thumbnail, a column of up to four cards and a row of large buttons, brought in one
// after another. Every touch is reported to the owner as a Choice. Each play mode has
// its own subclass naming the cards it may offer.
class ResultMenuLayer : public platform::Layer, private zf::core::Uncopyable {
public:
    // 0, 2 and 5 are also the tags of the buttons in the button row.
    enum Choice : int {
        RETRY = 0,
        REPLAY = 1,
        SHARE_IMAGE = 2,
        COIN = 3,
        OTHER_PLAY = 4,
        NEXT = 5,
        LIKE = 6,
        FAVORITE = 7,
        BUILDER = 8,
    };

    // The vertical spacing between two cards of the column.
    struct LayoutParams {
        explicit LayoutParams(int cardSpacing) : spacing(cardSpacing) {}
        int spacing;
    };

    using ChoiceCallback = std::function<void(ResultMenuLayer*, bool completed, Choice)>;
    using AnimationCallback = std::function<void(ResultMenuLayer*)>;

    static constexpr std::size_t MAX_CARDS = 4;
    static constexpr int DEFAULT_CARD_SPACING = 25;
    static constexpr int CONTENT_SPACING = 25;
    static constexpr int ROW_SPACING = 60;
    static constexpr int BUTTON_SPACING = 40;
    static constexpr float BUTTON_ROW_MARGIN = 40.0f;
    static constexpr int BUTTON_FONT_SIZE = 30;
    static constexpr float LOGO_MAX_EXTRA_HEIGHT = 100.0f;
    static constexpr float LOGO_SCALE = 0.8f;
    // How far the card column's top lies below the thumbnail's top.
    static constexpr float CARD_COLUMN_DROP = 8.0f;
    static constexpr float ANIMATION_STEP = 0.3f;
    static const platform::Color3B SHARE_BUTTON_COLOR;
    static const platform::Color3B PLAY_BUTTON_COLOR;

    // The menu of the play mode; null for a mode without one.
    static ResultMenuLayer* create(game::Type gameType, StageData* stageData, bool completed,
                                   const ChoiceCallback& callback);
    // The card kind of a choice; NONE for a choice without a card.
    static ResultCard::Type cardTypeOf(Choice choice);

    ~ResultMenuLayer() override;

    // The choices that may appear as cards, in display order.
    virtual std::vector<Choice> availableChoices() const = 0;
    virtual LayoutParams getLayoutParams() const;

    // Adds the card of the choice, visible at once, at the end of the column.
    void enable(Choice choice);
    // Removes the card of the choice, else its button in the button row.
    void disable(Choice choice);
    // Touches on the cards and the button row; the thumbnail stays touchable.
    void setEnabled(bool enabled);
    void setActivated(Choice choice, bool activated);
    void setAnimationCallback(const AnimationCallback& callback) { _animationCallback = callback; }
    // Runs the entry animation; started by the menu itself when the scene's entry
    // transition has finished.
    void startAnimation();
    void align();

    void onEnterTransitionDidFinish() override;

    game::Type getGameType() const { return _gameType; }
    AlignedNode* getContentColumn() const { return _contentColumn; }
    AlignedNode* getRow() const { return _row; }
    platform::Sprite* getTitleLogo() const { return _titleLogo; }
    Button* getThumbnailButton() const { return _thumbnailButton; }
    ResultThumbnail* getThumbnail() const { return _thumbnail; }
    VerticalMenu* getCardColumn() const { return _cardColumn; }
    HorizontalMenu* getButtonRow() const { return _buttonRow; }
    const std::vector<ResultCard*>& getCards() const { return _cards; }

protected:
    ResultMenuLayer() = default;
    bool initWithStage(game::Type gameType, StageData* stageData, bool completed, const ChoiceCallback& callback);

    // The button around the thumbnail; null when there is no thumbnail.
    Button* createThumbnailButton();
    VerticalMenu* createVerticalMenu();
    HorizontalMenu* createHorizontalMenu();

private:
    // The card of the choice in its button, tagged with the card kind; null when the
    // choice has no card or the card cannot show.
    Button* createCardButton(Choice choice);
    void report(Choice choice);
    void placeButtonRow();
    void onButtonRowShown();
    void reportAnimationFinished();

    game::Type _gameType = game::NONE;
    StageData* _stageData = nullptr;
    bool _completed = false;
    AlignedNode* _contentColumn = nullptr;
    platform::Sprite* _titleLogo = nullptr;
    AlignedNode* _row = nullptr;
    Button* _thumbnailButton = nullptr;
    ResultThumbnail* _thumbnail = nullptr;
    VerticalMenu* _cardColumn = nullptr;
    HorizontalMenu* _buttonRow = nullptr;
    std::vector<ResultCard*> _cards;
    ChoiceCallback _choiceCallback;
    AnimationCallback _animationCallback;
    bool _animationStarted = false;
};
