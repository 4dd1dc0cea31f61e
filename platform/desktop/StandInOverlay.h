#pragma once

#include "platform/desktop/PackedFrame.h"
#include "platform/scene/Node.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Label;
class LayerColor;
class Sprite;

// What the desktop shows in place of the Java side's own screens, one view at a time
// over the game: a card with a title, its content and a close button. It is drawn after
// the running scene and kept across scene changes. While a view is up it takes every
// touch and the back key; the close button and the back key close it, and a newer view
// takes its place.
class StandInOverlay : public Node {
public:
    // The text of a string-table key in the game's language.
    using Localize = std::function<std::string(const std::string& key)>;

    // Seconds a share notice stays up by itself.
    static constexpr float NOTICE_SECONDS = 4.0f;
    // The card and its close button, in design units.
    static constexpr float CARD_WIDTH = 640.0f;
    static constexpr float CARD_HEIGHT = 420.0f;
    static constexpr float CLOSE_WIDTH = 200.0f;
    static constexpr float CLOSE_HEIGHT = 60.0f;
    static constexpr float CLOSE_MARGIN = 24.0f;

    // Hears input from the director's event dispatcher; null when the node cannot be made.
    static StandInOverlay* create(Localize localize);
    ~StandInOverlay() override;

    // A share written to the file.
    void showShare(const std::string& file);
    void showAchievements(const std::vector<std::string>& unlocked);
    // The frames played over and over, each shown for the seconds.
    void showReplay(const std::vector<PackedFrame>& frames, float frameSeconds);
    // Counts the seconds down; negative seconds show no count.
    void showAd(bool video, float seconds);
    // Takes down the ad's card, when it is up.
    void endAd();
    void close();

    bool isShowing() const { return _card != nullptr; }
    // The close button's centre in design units.
    Vec2 getCloseButtonCentre() const;

    void update(float dt) override;

private:
    enum class Kind { NONE, NOTICE, LIST, REPLAY, AD };

    explicit StandInOverlay(Localize localize) : _localize(std::move(localize)) {}
    bool initOverlay();
    // A new card in place of the shown one, with its title and close button.
    void openCard(Kind kind, const std::string& titleKey);
    Label* addText(const std::string& text, float fontSize, float top);
    void showSecondsLeft();
    bool isOnCloseButton(const Vec2& point) const;

    Localize _localize;
    EventListenerTouchOneByOne* _touchListener = nullptr;
    EventListenerKeyboard* _keyListener = nullptr;
    Kind _kind = Kind::NONE;
    LayerColor* _card = nullptr;
    LayerColor* _dimmer = nullptr;
    Label* _secondsLabel = nullptr;
    Sprite* _replaySprite = nullptr;
    // The sprite's texture holds the shown one, unpacked.
    std::vector<PackedFrame> _replayFrames;
    float _frameSeconds = 0.0f;
    std::size_t _replayFrame = 0;
    // Seconds left of a notice's or an ad's time, or of the replay frame's; negative: none.
    float _secondsLeft = -1.0f;
    bool _backPressed = false;
};

} // namespace platform
