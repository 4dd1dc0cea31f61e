/*
 * Tests a folder on its own: the look taken from Folder::CONFIG, the cards fanned between its
 * panels, the press effect, and the flights between a place in the folder table and the small
 * button. For a flight, a test may stand cards on layer as a table would, then calls one of the
 * animate methods, runs the clock and inspects the folder. The folder fills itself with its own
 * copies, and a new flight replaces the cards of an earlier one. Flights in land within 0.5 s;
 * flights out are given 0.25 s more for a wait at the start.
 */
#include "select/table/Folder.h"
#include "tests/select/CardFixture.h"

#include "game/scene/StageData.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/SpriteFrameCache.h"
#include "ui/Card.h"
#include "ui/LevelCard.h"

#include <cmath>
#include <string>

using namespace platform;

namespace {

constexpr float CARD_SCALE_AT_BUTTON = 5.0f / 3.0f;

class FolderTest : public select_test::CardFixture {
protected:
    void SetUp() override
    {
        CardFixture::SetUp();
        // One shared parent for folders and table cards, left at the origin so that a child's
        // position is its screen point.
        layer = Node::create();
        scene->addChild(layer);
    }

    Folder* addFolder(Folder::Type type)
    {
        Folder* folder = Folder::create(type);
        EXPECT_NE(folder, nullptr);
        layer->addChild(folder);
        return folder;
    }

    // Whether the sprite shows the frame of that name.
    static bool shows(const Sprite* sprite, const std::string& frameName)
    {
        // Frames packed in one texture differ in their rectangle, so both are compared. An unknown
        // name gives false.
        const SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
        return frame != nullptr && sprite->getTexture() == frame->getTexture() &&
            sprite->getTextureRect().equals(frame->getRect());
    }

    // The panel or icon sprites of a folder: back at z 1, front at z 4, icon at z 5.
    static Sprite* spriteAt(const Folder* folder, int zOrder)
    {
        for (Node* child : folder->getChildren()) {
            if (child->getLocalZOrder() == zOrder) {
                if (auto* sprite = dynamic_cast<Sprite*>(child)) {
                    return sprite;
                }
            }
        }
        return nullptr;
    }

    // A table card standing at a screen point, as a table shows it.
    Card* tableCard(Card* card, const Vec2& screen, float rotation)
    {
        card->setPosition(screen);
        card->setRotation(rotation);
        layer->addChild(card);
        return card;
    }
    Card* storyCard(int stage, LevelCard::Type type, const Vec2& screen, float rotation)
    {
        return tableCard(LevelCard::create(StageData::create(stage::Information(0, stage)), type), screen, rotation);
    }

    static void expectNear(const Vec2& actual, const Vec2& expected, const char* what)
    {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    }

    Node* layer = nullptr;
};

} // namespace

TEST_F(FolderTest, ConfigNamesEveryCollectionWithItsColoursIconAndKey)
{
    // Expected settings of one collection. The name is also the last part of the icon's frame
    // name, and text is what the key yields as the label.
    struct Row {
        Folder::Type type;
        const char* name;
        Color3B front;
        Color3B back;
        bool passesAreas;
        const char* key;
        const char* text;
    };
    const Row rows[] = {
        {Folder::BASIC, "basic", {62, 185, 234}, {62, 163, 234}, false, "STAGE_SELECT_FOLDER_NAME_BASIC", "Story"},
        {Folder::PICKUP,
         "pickup",
         {238, 132, 178},
         {222, 125, 167},
         false,
         "STAGE_SELECT_FOLDER_NAME_PICKUP",
         "Pickup"},
        {Folder::HOT, "hot", {235, 102, 90}, {219, 98, 86}, false, "STAGE_SELECT_FOLDER_NAME_HOT", "Hot"},
        {Folder::LEVEL, "level", {172, 139, 190}, {155, 125, 170}, false, "STAGE_SELECT_FOLDER_NAME_LEVEL", "Level"},
        {Folder::BUILDER,
         "builder",
         {182, 157, 69},
         {151, 130, 54},
         true,
         "STAGE_SELECT_FOLDER_NAME_BUILDER",
         "Builders"},
        {Folder::NEW, "new", {133, 195, 82}, {100, 182, 85}, true, "STAGE_SELECT_FOLDER_NAME_NEW", "New"},
        {Folder::FAVORITE,
         "favorite",
         {243, 201, 0},
         {231, 186, 27},
         true,
         "STAGE_SELECT_FOLDER_NAME_FAVORITE",
         "Favorites"},
        {Folder::MYSTAGE,
         "mystage",
         {148, 149, 149},
         {140, 140, 140},
         true,
         "STAGE_SELECT_FOLDER_NAME_MYSTAGE",
         "My stages"},
    };
    ASSERT_EQ(Folder::CONFIG.size(), 8u);
    // These two types have no entry, so code that looks a type up has to handle a miss, as the
    // NONE folder at the end of this test does by falling back to the basic icon.
    EXPECT_EQ(Folder::CONFIG.count(Folder::NONE), 0u);
    EXPECT_EQ(Folder::CONFIG.count(Folder::ONE_BUILDER), 0u);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Folder::Config& config = Folder::CONFIG.at(row.type);
        EXPECT_EQ(config.name, row.name);
        EXPECT_EQ(config.frontColor, row.front);
        EXPECT_EQ(config.backColor, row.back);
        EXPECT_EQ(config.canPassAreaSelect, row.passesAreas);
        EXPECT_EQ(Folder::labelKey(row.type), row.key);
        const std::string icon = std::string("home_folder_icon_") + row.name + ".png";
        EXPECT_EQ(Folder::iconFrameName(row.type), icon);

        Folder* folder = addFolder(row.type);
        ASSERT_NE(folder, nullptr);
        EXPECT_EQ(folder->getType(), row.type);
        EXPECT_EQ(folder->canPassAreaSelect(), row.passesAreas);
        EXPECT_EQ(spriteAt(folder, 1)->getColor(), row.back);
        EXPECT_EQ(spriteAt(folder, 4)->getColor(), row.front);
        EXPECT_TRUE(shows(spriteAt(folder, 5), icon));
        EXPECT_EQ(textOf(folder), row.text);
    }
    EXPECT_EQ(Folder::CARD_ANGLES, (std::array<int, 3> {{0, -4, -8}}));

    // No collection: shown as the story folder rather than failing.
    Folder* none = addFolder(Folder::NONE);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->getType(), Folder::NONE);
    EXPECT_TRUE(shows(spriteAt(none, 5), "home_folder_icon_basic.png"));
    EXPECT_FALSE(none->canPassAreaSelect());
}

TEST_F(FolderTest, ANewFolderIsADisabledButtonWithThreeFannedCardsBetweenItsPanels)
{
    Folder* folder = addFolder(Folder::NEW);
    // A folder starts disabled; setEnabled or the end of a flight turns it on.
    EXPECT_FALSE(folder->isEnabled());
    EXPECT_EQ(folder->getContentSize(), Size(204, 188));
    EXPECT_EQ(folder->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    EXPECT_TRUE(folder->isCascadeOpacityEnabled());
    EXPECT_EQ(folder->getCardBase(), Vec2(105, 131));
    EXPECT_EQ(spriteAt(folder, 1)->getPosition(), Vec2(105, 114));
    EXPECT_EQ(spriteAt(folder, 4)->getPosition(), Vec2(99, 114));
    EXPECT_EQ(spriteAt(folder, 5)->getPosition(), Vec2(102, 104));
    const auto* label = childOf<Label>(folder);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getPosition(), Vec2(102, 15));
    EXPECT_EQ(label->getColor(), Color3B(87, 85, 84));

    ASSERT_EQ(folder->getCards().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const Card* card = folder->getCards()[i];
        EXPECT_EQ(card->getParent(), folder);
        EXPECT_EQ(card->getContentSize(), Size(170, 96));
        EXPECT_EQ(card->getPosition(), Vec2(105, 131));
        EXPECT_EQ(card->getRotation(), Folder::CARD_ANGLES[i]);
        // Order 2 lies between the back panel at 1 and the front panel at 4, so the cards are
        // drawn between the two.
        EXPECT_EQ(card->getLocalZOrder(), 2);
    }
    // Fading the folder fades its cards.
    folder->setOpacity(0);
    EXPECT_EQ(folder->getCards()[0]->getDisplayedOpacity(), 0);
}

TEST_F(FolderTest, RefillingAndClearingKeepExactlyTheCardsThatStandInIt)
{
    Folder* folder = addFolder(Folder::BASIC);
    // The panels, the icon and the label: what must survive each refill and clear.
    const std::size_t others = folder->getChildrenCount() - 3;
    folder->fillWithCards();
    // The second call must replace the first three cards; piling up would leave six.
    folder->fillWithCards();
    ASSERT_EQ(folder->getCards().size(), 3u);
    EXPECT_EQ(folder->getChildrenCount(), others + 3);
    EXPECT_EQ(folder->getCards()[2]->getRotation(), -8);
    folder->clearCards();
    EXPECT_TRUE(folder->getCards().empty());
    EXPECT_EQ(folder->getChildrenCount(), others);
    folder->clearCards();
    EXPECT_EQ(folder->getChildrenCount(), others);
}

TEST_F(FolderTest, RetypingRestylesThePanelsIconAndNameButKeepsTheCards)
{
    Folder* folder = addFolder(Folder::BASIC);
    auto* label = childOf<Label>(folder);
    // A marker that restyling would overwrite with the folder's name.
    label->setString("stale");
    folder->setType(Folder::BASIC);
    EXPECT_EQ(label->getString(), "stale") << "the same type changes nothing";

    // Copied before the change, so that the later comparison shows the same card objects and not
    // new ones that look alike.
    const Folder::CardList cards = folder->getCards();
    folder->setType(Folder::MYSTAGE);
    EXPECT_EQ(folder->getType(), Folder::MYSTAGE);
    EXPECT_TRUE(folder->canPassAreaSelect());
    EXPECT_EQ(spriteAt(folder, 4)->getColor(), Color3B(148, 149, 149));
    EXPECT_EQ(spriteAt(folder, 1)->getColor(), Color3B(140, 140, 140));
    EXPECT_TRUE(shows(spriteAt(folder, 5), "home_folder_icon_mystage.png"));
    EXPECT_EQ(label->getString(), "My stages");
    EXPECT_EQ(folder->getCards(), cards);
    EXPECT_EQ(cards[1]->getRotation(), -4);
    EXPECT_EQ(folder->getCardBase(), Vec2(105, 131));
}

TEST_F(FolderTest, APressGrowsTheButtonAndAReleaseShrinksItBack)
{
    Folder* folder = addFolder(Folder::BASIC);
    folder->setScale(Folder::BUTTON_SCALE);
    folder->setEnabled(true);
    folder->selected();
    EXPECT_TRUE(folder->isSelected());
    runFor(0.05f);
    // 0.6 * 1.1 = 0.66, reached within 0.05 s.
    EXPECT_FLOAT_EQ(folder->getScale(), 0.66f);
    // Released before the press has ended: the release wins.
    folder->selected();
    // A single frame leaves the press still running when unselected comes. Were it not stopped,
    // the two would pull the scale in opposite directions.
    runFrames(1);
    folder->unselected();
    EXPECT_FALSE(folder->isSelected());
    runFor(0.1f);
    EXPECT_FLOAT_EQ(folder->getScale(), 0.6f);
}

TEST_F(FolderTest, TheOwnFlightRaisesTheFolderUntilItLandsAndDisablesItMeanwhile)
{
    Folder* folder = addFolder(Folder::BASIC);
    Node* sibling = Node::create();
    // Starts level with the folder at z-order 3, so the raise to 4 is what puts the folder on top.
    layer->addChild(sibling, 3);
    folder->setLocalZOrder(3);
    folder->setEnabled(true);

    // A flight started while one is on its way does not raise it further.
    for (int call = 0; call < 3; ++call) {
        // The arguments are start, target, start scale, target scale and wait. Each call begins
        // anew, so after two more frames the folder still stands at the start. If a later call
        // took the raised order 4 as the one to return to, landing would leave the folder at 4 or
        // above instead of 3.
        folder->moveAndScale(Vec2(100, 80), Vec2(600, 400), 0.6f, 1, 0.25f);
        EXPECT_EQ(folder->getLocalZOrder(), 4);
        EXPECT_FALSE(folder->isEnabled());
        runFrames(2);
    }
    EXPECT_EQ(folder->getPosition(), Vec2(100, 80)) << "still waiting";
    runFor(0.25f + 0.5f);
    expectNear(folder->getPosition(), Vec2(600, 400), "landed");
    EXPECT_FLOAT_EQ(folder->getScale(), 1);
    EXPECT_TRUE(folder->isEnabled());
    EXPECT_EQ(folder->getLocalZOrder(), 3);
}

TEST_F(FolderTest, FlyingInWithoutCardsFadesInThreePlainOnes)
{
    Folder* folder = addFolder(Folder::HOT);
    // (101.2, 74.4) is the centre of the resting button: its corner (40, 18) plus half of 204 *
    // 0.6 and half of 188 * 0.6. The empty list makes the folder supply three plain cards, which
    // start transparent.
    folder->animateAtoF(Vec2(101.2f, 74.4f), Vec2(702, 351), {});
    ASSERT_EQ(folder->getCards().size(), 3u);
    EXPECT_EQ(folder->getCards()[0]->getOpacity(), 0);
    EXPECT_FLOAT_EQ(folder->getScale(), 0.6f);
    runFor(0.5f);
    for (const Card* card : folder->getCards()) {
        EXPECT_EQ(card->getOpacity(), 255);
        EXPECT_EQ(dynamic_cast<const LevelCard*>(card), nullptr);
    }
    expectNear(folder->getPosition(), Vec2(702, 351), "folder");
    EXPECT_FLOAT_EQ(folder->getScale(), 1);
}

TEST_F(FolderTest, FlyingInFromTheAreasGathersPlainCopiesAndTheLevelCardOnTop)
{
    Folder* folder = addFolder(Folder::BASIC);
    Card* plain = tableCard(Card::create(Size(568, 320)), Vec2(300, 300), 4);
    Card* level = storyCard(3, LevelCard::LARGE, Vec2(568, 320), 0);
    folder->animateAtoF(Vec2(101.2f, 74.4f), Vec2(166, 351), {plain, level});

    ASSERT_EQ(folder->getCards().size(), 2u);
    Card* plainCopy = folder->getCards()[0];
    auto* levelCopy = dynamic_cast<LevelCard*>(folder->getCards()[1]);
    EXPECT_EQ(dynamic_cast<LevelCard*>(plainCopy), nullptr);
    ASSERT_NE(levelCopy, nullptr);
    EXPECT_NE(levelCopy, level);
    EXPECT_EQ(levelCopy->getType(), LevelCard::LARGE);
    EXPECT_EQ(levelCopy->getStageData()->getIndex(), stage::Index(0, 3));
    EXPECT_EQ(plainCopy->getLocalZOrder(), 2);
    // A large level card gets order 3, one above the plain ones, and stays below the front panel
    // at 4.
    EXPECT_EQ(levelCopy->getLocalZOrder(), 3);
    // They start where the table's cards stand, as large as on the screen.
    expectNear(folder->convertToWorldSpace(plainCopy->getPosition()), Vec2(300, 300), "plain start");
    EXPECT_EQ(plainCopy->getRotation(), 4);
    // Position and scale both undo the button's 0.6. From the folder's middle (102, 94), the local
    // start is x = 102 + (300 - 101.2) / 0.6 = 433.33 and y = 94 + (300 - 74.4) / 0.6 = 470.
    EXPECT_FLOAT_EQ(plainCopy->getScale(), CARD_SCALE_AT_BUTTON);

    runFor(0.5f);
    for (std::size_t i = 0; i < 2; ++i) {
        Card* card = folder->getCards()[i];
        expectNear(card->getPosition(), folder->getCardBase(), "gathered");
        // The angle follows the card's place in the list, so two cards use 0 and -4.
        EXPECT_FLOAT_EQ(card->getRotation(), Folder::CARD_ANGLES[i]);
        // Both end 170 wide, the width of the folder's own cards; the large level card is 568 wide
        // like the plain one.
        EXPECT_FLOAT_EQ(card->getScale(), 170.0f / 568.0f);
    }
    EXPECT_EQ(plain->getParent(), layer) << "the table's cards stay where they are";
}

TEST_F(FolderTest, FlyingInFromTheStagesFansBaseLevelCardsRoundTheThreeAngles)
{
    Folder* folder = addFolder(Folder::BASIC);
    Folder::CardList stageCards;
    for (int i = 0; i < 7; ++i) {
        stageCards.push_back(storyCard(i, LevelCard::SMALL, Vec2(150.0f + 140 * i, 300), 0));
    }
    folder->animateStoF(Vec2(101.2f, 74.4f), Vec2(166, 351), stageCards);
    runFor(0.25f);
    saveScreen("midway");
    runFor(0.25f);
    ASSERT_EQ(folder->getCards().size(), 7u);
    // Card i takes angle i % 3, so card 5 gets -8 and card 6 starts over at 0.
    const float angles[] = {0, -4, -8, 0, -4, -8, 0};
    for (std::size_t i = 0; i < 7; ++i) {
        auto* card = dynamic_cast<LevelCard*>(folder->getCards()[i]);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->getType(), LevelCard::SMALL);
        // Small level cards share order 2, unlike a large one, so their order in the list decides
        // which lies on top.
        EXPECT_EQ(card->getLocalZOrder(), 2);
        EXPECT_FLOAT_EQ(card->getRotation(), angles[i]);
        // A small card is 284 wide, so 170 / 284 brings it to the width of a folder card.
        EXPECT_FLOAT_EQ(card->getScale(), 170.0f / 284.0f);
    }
    // Among equal z-orders the last child is drawn last, on top.
    folder->sortAllChildren();
    Node* topCard = nullptr;
    for (Node* child : folder->getChildren()) {
        if (child->getLocalZOrder() == 2) {
            topCard = child;
        }
    }
    EXPECT_EQ(topCard, folder->getCards().back());
}

TEST_F(FolderTest, FlyingOutLandsNewCardsOnTheTableCardsAndHidesThem)
{
    Folder* folder = addFolder(Folder::NEW);
    // The button at rest has its lower-left corner at (40, 18).
    const Vec2 home(40 + 204 * 0.6f / 2, 18 + 188 * 0.6f / 2);
    Card* first = storyCard(0, LevelCard::SMALL, Vec2(100, 48), 7.9f);
    Card* second = storyCard(1, LevelCard::SMALL, Vec2(500, 300), -7.9f);
    folder->animateFtoS(Vec2(434, 128), home, {first, second});

    ASSERT_EQ(folder->getCards().size(), 2u);
    EXPECT_FLOAT_EQ(folder->getScale(), 1);
    for (std::size_t i = 0; i < 2; ++i) {
        Card* card = folder->getCards()[i];
        EXPECT_EQ(card->getPosition(), folder->getCardBase());
        EXPECT_FLOAT_EQ(card->getRotation(), Folder::CARD_ANGLES[i]);
        EXPECT_FLOAT_EQ(card->getScale(), 170.0f / 284.0f);
    }
    runFor(0.25f + 0.5f);
    expectNear(folder->getPosition(), home, "button corner");
    EXPECT_FLOAT_EQ(folder->getScale(), 0.6f);
    // A new folder is disabled and the test never enabled it, so landing itself turns the button
    // on.
    EXPECT_TRUE(folder->isEnabled());
    Card* landed = folder->getCards()[0];
    // Local to the folder: x = 102 + (100 - 101.2) / 0.6 = 100 and y = 94 + (48 - 74.4) / 0.6 =
    // 50, which the next check turns back into the screen point.
    expectNear(landed->getPosition(), Vec2(100, 50), "in the folder");
    expectNear(folder->convertToWorldSpace(landed->getPosition()), Vec2(100, 48), "on the screen");
    // The angle loses its fraction towards zero: 7.9 becomes 7 and -7.9 becomes -7.
    EXPECT_FLOAT_EQ(landed->getRotation(), 7);
    EXPECT_FLOAT_EQ(folder->getCards()[1]->getRotation(), -7);
    EXPECT_NEAR(landed->getScale(), CARD_SCALE_AT_BUTTON, 1e-5f);
    // Hidden on landing, when the table's own card stands at the same spot.
    EXPECT_FALSE(landed->isVisible());
    EXPECT_EQ(landed->getParent(), folder) << "hidden cards stay until the next flight";
}

TEST_F(FolderTest, FlyingOutToTheAreasMakesPlainCardsAndTheLevelCardLast)
{
    Folder* folder = addFolder(Folder::BASIC);
    Card* plainA = tableCard(Card::create(Size(568, 320)), Vec2(200, 300), 0);
    Card* plainB = tableCard(Card::create(Size(568, 320)), Vec2(300, 300), 0);
    Card* level = storyCard(0, LevelCard::LARGE, Vec2(568, 320), 0);
    folder->animateFtoA(Vec2(166, 351), Vec2(101.2f, 74.4f), {plainA, plainB, level});
    ASSERT_EQ(folder->getCards().size(), 3u);
    // Cards 0 and 1 copy the plain table cards; the level card, given last, stays last and takes
    // the third angle, -8.
    EXPECT_EQ(dynamic_cast<LevelCard*>(folder->getCards()[1]), nullptr);
    auto* levelCopy = dynamic_cast<LevelCard*>(folder->getCards()[2]);
    ASSERT_NE(levelCopy, nullptr);
    EXPECT_EQ(levelCopy->getType(), LevelCard::LARGE);
    EXPECT_EQ(levelCopy->getLocalZOrder(), 3);
    EXPECT_FLOAT_EQ(levelCopy->getRotation(), -8);
    runFor(0.75f);
    for (const Card* card : folder->getCards()) {
        EXPECT_FALSE(card->isVisible());
    }
}

TEST_F(FolderTest, FlyingOutWithoutCardsFadesOutThreePlainOnes)
{
    Folder* folder = addFolder(Folder::BASIC);
    folder->animateFtoA(Vec2(166, 351), Vec2(101.2f, 74.4f), {});
    ASSERT_EQ(folder->getCards().size(), 3u);
    // 0.15 s into the flight after the wait of 0.25 s, so the fade is still under way.
    runFor(0.4f);
    EXPECT_GT(folder->getCards()[0]->getOpacity(), 0);
    runFor(0.35f);
    for (const Card* card : folder->getCards()) {
        EXPECT_EQ(card->getOpacity(), 0);
    }
}

TEST_F(FolderTest, ANewFlightReplacesTheCardsOfOneOnItsWay)
{
    Folder* folder = addFolder(Folder::BASIC);
    folder->animateStoF(Vec2(101.2f, 74.4f), Vec2(166, 351), {storyCard(0, LevelCard::SMALL, Vec2(300, 300), 0)});
    runFor(0.2f);
    // Starts while the first flight has 0.3 s left. Its empty list calls for three plain cards, so
    // the level card of the first flight must go, and the end of that flight must not touch the
    // new ones.
    folder->animateFtoS(Vec2(166, 351), Vec2(101.2f, 74.4f), {});
    runFor(0.75f);
    ASSERT_EQ(folder->getCards().size(), 3u);
    for (const Card* card : folder->getCards()) {
        EXPECT_EQ(card->getParent(), folder);
        EXPECT_EQ(dynamic_cast<const LevelCard*>(card), nullptr);
    }
    expectNear(folder->getPosition(), Vec2(101.2f, 74.4f), "button corner");
}
