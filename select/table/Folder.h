#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Color.h"
#include "platform/base/Vec2.h"
#include "platform/ui/MenuItem.h"

#include <array>
#include <map>
#include <string>
#include <vector>

class Card;
namespace platform {
class Label;
class Sprite;
} // namespace platform

// The stage select's picture of one collection of stages: two tinted panels with the
// collection's icon, its name underneath and a fan of cards standing out of it. As the
// stage select's folder button it also flies between the views with the tables' cards.
class Folder : public platform::MenuItem, public zf::core::Uncopyable {
public:
    // The stage collections of the whole game.
    enum Type : int {
        BASIC = 0,
        PICKUP = 1,
        HOT = 2,
        LEVEL = 3,
        BUILDER = 4,
        NEW = 5,
        FAVORITE = 6,
        MYSTAGE = 7,
        NONE = 8,
        ONE_BUILDER = 10,
    };

    struct Config {
        std::string name;
        platform::Color3B frontColor;
        platform::Color3B backColor;
        // No area level: the stage table opens straight from the folder table.
        bool canPassAreaSelect;
    };

    // The collections 0 to 7; 8 and 10 have no entry.
    static const std::map<Type, Config> CONFIG;
    // Card i of a folder rests at entry i mod 3, in degrees.
    static constexpr std::array<int, 3> CARD_ANGLES {{0, -4, -8}};

    static constexpr float BUTTON_SCALE = 0.6f;
    static constexpr float PRESSED_SCALE = 0.66f;
    static constexpr float PRESS_DURATION = 0.05f;
    static constexpr float FLIGHT_DURATION = 0.5f;
    static constexpr float FLY_OUT_DELAY = 0.25f;
    // Cards in the folder stand this wide.
    static constexpr float CARD_WIDTH_IN_FOLDER = 170.0f;
    // A card of this scale inside a folder of the button's scale looks as large as outside.
    static constexpr float CARD_SCALE_AT_BUTTON = 1.6666666f;

    using CardList = std::vector<Card*>;

    // A complete folder with three plain cards; disabled and without a callback until a
    // menu owner sets them. The type must have a CONFIG entry.
    static Folder* create(Type type);

    // "home_folder_icon_<name>.png".
    static std::string iconFrameName(Type type);
    // "STAGE_SELECT_FOLDER_NAME_" and the name in upper case.
    static std::string labelKey(Type type);

    Type getType() const { return _type; }
    // Restyles the panels, icon and label; the cards stay. Nothing happens for the same type.
    void setType(Type type);
    bool canPassAreaSelect() const;

    // Three plain cards fanned at the card base, in place of any there.
    void fillWithCards();
    // Removes the cards of the list from the folder.
    void clearCards();
    const CardList& getCards() const { return _cards; }
    const platform::Vec2& getCardBase() const { return _cardBase; }

    // The folder's own flight; disabled as a menu item until the move ends. The local
    // z-order is one higher during the flight and back to its resting value afterwards.
    void moveAndScale(const platform::Vec2& from, const platform::Vec2& to, float fromScale, float toScale,
                      float delay);
    // Fly-ins to the folder table: copies of the table's cards gather into the fan. The
    // area cards end with a level card.
    void animateAtoF(const platform::Vec2& from, const platform::Vec2& to, const CardList& areaCards);
    void animateStoF(const platform::Vec2& from, const platform::Vec2& to, const CardList& stageCards);
    // Fly-outs to the button's corner: new cards leave the fan for the table's cards'
    // places and hide there.
    void animateFtoA(const platform::Vec2& from, const platform::Vec2& to, const CardList& areaCards);
    void animateFtoS(const platform::Vec2& from, const platform::Vec2& to, const CardList& stageCards);

    void selected() override;
    void unselected() override;

protected:
    Folder() = default;
    bool initWithType(Type type);

private:
    // Which copies a flight makes of the table's cards.
    enum class Flight { AREA, STAGE };

    static const Config& configOf(Type type);
    void addCard(Card* card, int zOrder);
    void flyIn(const platform::Vec2& from, const platform::Vec2& to, const CardList& tableCards, Flight flight);
    void flyOut(const platform::Vec2& from, const platform::Vec2& to, const CardList& tableCards, Flight flight);
    // The copy a flight of that kind makes of a table card; the area flights' last card
    // is a level card, every other area card a plain one.
    Card* copyCard(Card* tableCard, bool last, Flight flight) const;

    Type _type = BASIC;
    platform::Sprite* _backPanel = nullptr;
    CardList _cards;
    platform::Sprite* _frontPanel = nullptr;
    platform::Sprite* _icon = nullptr;
    platform::Label* _nameLabel = nullptr;
    platform::Vec2 _cardBase;
    bool _flying = false;
    int _restingZOrder = 0;
};
