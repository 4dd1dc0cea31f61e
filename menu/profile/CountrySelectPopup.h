#pragma once

#include "app/popup/ClosablePopup.h"

#include <functional>
#include <string>
#include <vector>

class CountryBoard;
class PKScrollView;

namespace platform {
class Event;
class Touch;
} // namespace platform

// The country picker: every country as a board in a scrolled grid of three columns, the
// row of the current country on top. A tap on a board closes the picker and reports its
// code; a drag of more than 30 points chooses nothing.
class CountrySelectPopup : public ClosablePopup {
public:
    using ChoiceCallback = std::function<void(const std::string& code)>;

    static constexpr int COLUMNS = 3;
    static constexpr float BOARD_WIDTH = 300.0f;
    static constexpr float BOARD_HEIGHT = 90.0f;
    static constexpr float TAP_TOLERANCE = 30.0f;

    static CountrySelectPopup* create(const std::string& currentCode, const ChoiceCallback& callback);

    Popup::Type getType() const override { return Popup::COUNTRY_SELECT; }

    bool onTouchBegan(platform::Touch* touch, platform::Event* event);
    void onTouchEnded(platform::Touch* touch, platform::Event* event);
    // Ends as a touch that chose nothing.
    void onTouchCancelled(platform::Touch* touch, platform::Event* event);

    const std::vector<CountryBoard*>& getBoards() const { return _boards; }
    PKScrollView* getScrollView() const { return _scrollView; }

private:
    CountrySelectPopup() = default;
    bool initWithCode(const std::string& currentCode, const ChoiceCallback& callback);

    std::vector<CountryBoard*> _boards;
    PKScrollView* _scrollView = nullptr;
    ChoiceCallback _choiceCallback;
    CountryBoard* _touchedBoard = nullptr;
};
