/*
 * Opens the present box in a test window and checks what it lists, what a press gives and when the
 * next press counts. Each test starts from a player with 25 coins and no presents; openBox stores
 * the given presents in the user data, and the popup lists those the present manager still calls
 * receivable. A press runs the callback, which notes the id, receives the present and hands the
 * shortened list back to the popup. Time moves on through runFrames and runFor, so the
 * expectations about the coin animation depend on the running times placed between them.
 */
#include "tests/ui/WidgetFixture.h"

#include "tests/support/ExpectedMissingFrame.h"

#include "app/popup/PopupManager.h"
#include "core/RandEngine.h"
#include "pen/PenFactory.h"
#include "pen/shop/PenCategoryPopup.h"
#include "platform/audio/AudioEngine.h"
#include "platform/bridge/AndroidLog.h"
#include "platform/bridge/JavaStandIns.h"
#include "platform/render/LayerColor.h"
#include "platform/text/Label.h"
#include "player/coin/AnimateCounter.h"
#include "player/coin/SlideInCoinBox.h"
#include "player/coin/SlideInCoinBoxLayer.h"
#include "player/data/UserDataManager.h"
#include "player/present/ItemPackCoin.h"
#include "player/present/ItemPackSprite.h"
#include "player/present/PresentData.h"
#include "player/present/PresentManager.h"
#include "player/present/PresentPopup.h"
#include "player/present/PresentTableViewCell.h"
#include "tests/support/DrawnBox.h"
#include "ui/menu/RoundButton.h"
#include "ui/table/PKTableView.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

namespace {

// The widgets' window with the popup sheet, a coin sheet of the test's own, a Java side
// and a new player with 25 coins.
class PresentPopupTest : public WidgetFixture {
protected:
    void SetUp() override
    {
        // The base goes first: the coin sheet is written below into writablePath, which the base
        // class provides.
        WidgetFixture::SetUp();
        platform::AndroidLog::getInstance().setStderrEnabled(false);
        javaSide.install();
        ASSERT_TRUE(platform::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(popupSheet()));
        writeCoinSheet();
        ASSERT_TRUE(platform::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(coinSheet()));
        // A fixed seed makes draws from the shared engine the same on each run.
        zf::core::RandEngine::SharedEngine.seed(3);
        manager = UserDataManager::getInstance();
        manager->setPenPossession({1, 0, 0});
        manager->restoreUserData();
        // The managers are singletons that outlive a test, so the box is emptied and the starting
        // state saved; presents of an earlier test would otherwise show up as rows.
        manager->setPresents({});
        manager->addCoin(25);
        manager->saveUserData();
    }

    void TearDown() override
    {
        // Popups are closed while the frames they draw from are still loaded and the window still
        // exists; then the sheets go, and the base fixture last. The search paths and the log
        // switch are global and are put back for the tests that follow.
        PopupManager::getInstance()->closeAll();
        platform::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(coinSheet());
        platform::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(popupSheet());
        WidgetFixture::TearDown();
        platform::FileUtils::getInstance()->setSearchPaths({});
        platform::AndroidLog::getInstance().setStderrEnabled(true);
    }

    static std::string popupSheet() { return std::string(PLINKORA_RESOURCE_ROOT) + "/res/texture/popup.plist"; }
    std::string coinSheet() const { return writablePath.string() + "/coins.plist"; }

    void writeCoinSheet() const
    {
        // Four bytes of 255 for each of the 250 x 250 pixels, 250000 bytes in all, make one opaque
        // white picture. The frames below all start at its corner {0,0} and overlap, since the
        // tests look at sizes and not at pictures; a frame therefore has to fit into 250 x 250.
        const std::vector<std::uint8_t> pixels(250 * 250 * 4, 255);
        auto* image = new platform::Image();
        ASSERT_TRUE(image->initWithRawData(pixels.data(), 250, 250, true));
        ASSERT_TRUE(image->saveToFile(writablePath.string() + "/coins.png"));
        image->release();
        // The stream is closed when the function returns, so the plist is complete on disk before
        // SetUp loads it.
        std::ofstream plist(coinSheet());
        plist << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>";
        for (const auto& [name, width, height] : {std::tuple<const char*, int, int> {"coin_medium.png", 80, 80},
                                                  {"present.png", 80, 80},
                                                  {"coin_indicator.png", 250, 100},
                                                  {"coin_big.png", 100, 100},
                                                  {"coin_250_250.png", 250, 250}}) {
            const std::string size = "{" + std::to_string(width) + "," + std::to_string(height) + "}";
            plist << "<key>" << name << "</key><dict><key>frame</key><string>{{0,0}," << size
                  << "}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
                  << "<key>sourceSize</key><string>" << size << "</string></dict>";
        }
        plist << "</dict><key>metadata</key><dict><key>textureFileName</key><string>coins.png</string></dict>"
              << "</dict></plist>\n";
    }

    static PresentData* present(const std::string& id, const std::string& pack)
    {
        // Both texts are pasted in unescaped: the id must not contain quotes or backslashes, and
        // the pack must be a JSON value of its own.
        rapidjson::Document document;
        document.Parse(("{\"id\":\"" + id + "\",\"item_pack\":" + pack + "}").c_str());
        return PresentData::create(document);
    }

    // Opens the box as the hub does: receiving goes through the present manager and the
    // box is given the presents still receivable.
    PresentPopup* openBox(const std::vector<PresentData*>& presents)
    {
        for (PresentData* item : presents) {
            manager->addPresent(item);
        }
        manager->saveUserData();
        PresentPopup* popup = PresentPopup::create(
            PresentManager::getInstance()->getReceivablePresents(), [this](PresentPopup* box, PresentData* received) {
                // The id is noted before anything is received, so receivedIds shows each press the
                // popup let through, in order, whatever the manager then makes of it.
                receivedIds.push_back(received->getPresentId());
                PresentManager::getInstance()->receivePresent(received->getPresentId());
                // Without the new list the popup would go on showing the present just received.
                box->setPresents(PresentManager::getInstance()->getReceivablePresents());
            });
        EXPECT_NE(popup, nullptr);
        PopupManager::getInstance()->open(popup, scene);
        runFrames(1);
        return popup;
    }

    static PresentTableViewCell* row(PresentPopup* popup, std::ptrdiff_t index)
    {
        // A missing cell stays null through the cast, so callers can test the result against
        // nullptr before they use it.
        return static_cast<PresentTableViewCell*>(popup->getTable()->cellAtIndex(index));
    }

    static SlideInCoinBox* slidingBox(PresentPopup* popup)
    {
        // The box is looked for among the popup's direct children, in the first coin box layer
        // that has a child. Null means that no coin box is sliding at the moment.
        for (platform::Node* child : popup->getChildren()) {
            if (auto* layer = dynamic_cast<SlideInCoinBoxLayer*>(child);
                layer != nullptr && layer->getChildrenCount() > 0) {
                return static_cast<SlideInCoinBox*>(layer->getChildren().at(0));
            }
        }
        return nullptr;
    }

    static bool showsEmptyText(PresentPopup* popup)
    {
        for (platform::Node* child : popup->getCard()->getChildren()) {
            auto* label = dynamic_cast<platform::Label*>(child);
            // The title is a label on the card as well and has to be left out. Labels inside table
            // rows are not direct children of the card and do not count.
            if (label != nullptr && label != popup->getTitleLabel()) {
                return true;
            }
        }
        return false;
    }

    // Must stay above javaSide, which is built with its address: members are built in this order
    // and destroyed in reverse.
    platform::AudioEngine audio;
    platform::JavaStandIns javaSide {&audio};
    UserDataManager* manager = nullptr;
    std::vector<std::string> receivedIds;
};

TEST_F(PresentPopupTest, AnEmptyBoxShowsItsTextAndNoTable)
{
    // With no presents at opening the popup builds no table at all, unlike a box that is emptied
    // while open, which keeps its table without cells.
    PresentPopup* popup = openBox({});

    EXPECT_EQ(popup->getTable(), nullptr);
    EXPECT_TRUE(showsEmptyText(popup));
    EXPECT_EQ(popup->getType(), Popup::PRESENT);
}

TEST_F(PresentPopupTest, ACoinPresentCountsUpWhileFurtherTapsWait)
{
    PresentPopup* popup =
        openBox({present("ten", R"({"type":1,"amount":10})"), present("five", R"({"type":1,"amount":5})")});
    ASSERT_NE(popup->getTable(), nullptr);
    EXPECT_EQ(popup->getTable()->getViewSize(), platform::Size(755, 350));
    ASSERT_NE(row(popup, 1), nullptr);

    press(row(popup, 0)->getReceiveButton());
    // The first press has made the popup unreceivable until the coin animation is over, so this
    // tap on the second row must not reach the callback.
    tap(test_support::drawnCentre(row(popup, 1)->getReceiveButton()));
    EXPECT_EQ(receivedIds, std::vector<std::string> {"ten"});
    // The coins are booked at once, 25 + 10 = 35, while the counter on screen still shows 25 and
    // catches up later.
    EXPECT_EQ(manager->getCoin(), 35);
    EXPECT_FALSE(popup->isReceivable());

    runFor(0.2f);
    // Two presents less the received one leave one row; "five" has moved up to row 0, which is why
    // row 0 is pressed again below.
    EXPECT_EQ(popup->getTable()->getCellsInView().size(), 1u);
    SlideInCoinBox* box = slidingBox(popup);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getCounter()->getLabel()->getString(), "25");
    // The count starts at 1.6 s and takes 40 frames.
    runFor(2.2f);
    // 0.2 s and 2.2 s have passed, 2.4 s together. At 60 frames a second the 40 frames take about
    // 0.67 s, so a count begun at 1.6 s ends near 2.27 s.
    EXPECT_EQ(box->getCounter()->getLabel()->getString(), "35");

    // Brings the time since the press to 3.8 s, by which the animation is over and the popup takes
    // presses again.
    runFor(1.4f);
    EXPECT_TRUE(popup->isReceivable());
    press(row(popup, 0)->getReceiveButton());
    EXPECT_EQ(receivedIds, (std::vector<std::string> {"ten", "five"}));
    runFor(0.2f);
    EXPECT_TRUE(showsEmptyText(popup));
    EXPECT_TRUE(popup->getTable()->getCellsInView().empty());
}

TEST_F(PresentPopupTest, APenPresentOpensItsCategoryAndTheBoxStaysReceivable)
{
    PresentPopup* popup =
        openBox({present("pen", R"({"type":2,"category":7})"), present("coin", R"({"type":1,"amount":1})")});

    // Presents are listed in the order they were added, so row 0 is the pen.
    press(row(popup, 0)->getReceiveButton());

    const auto& open = PopupManager::getInstance()->getOpenPopups();
    ASSERT_FALSE(open.empty());
    auto* penPopup = dynamic_cast<PenCategoryPopup*>(open.back());
    ASSERT_NE(penPopup, nullptr);
    EXPECT_EQ(penPopup->getActionType(), PenCategoryPopup::ActionType::ACQUIRE);
    EXPECT_EQ(penPopup->getCategory(), 7);
    EXPECT_TRUE(manager->isCategoryOwned(7));
    // A pen present has no coin count to wait for, so the box does not block the next press.
    EXPECT_TRUE(popup->isReceivable());
}

TEST_F(PresentPopupTest, ItemPackSpritesShowCoinsOrHoldTheThumbnailSheet)
{
    rapidjson::Document document;
    document.Parse(R"({"type":1,"amount":2})");
    ItemPackSprite* sprite = ItemPackSprite::create(ItemPack::create(document));
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->getAmountLabel(), nullptr);
    EXPECT_EQ(sprite->getAmountLabel()->getString(), "x 2");
    const platform::Rect label = sprite->getAmountLabel()->getBoundingBox();
    // The label's top edge lies at 10, and its middle at 125, half of the 250 that
    // coin_250_250.png is wide in the test's sheet.
    EXPECT_NEAR(label.getMaxY(), 10.0f, 0.01f);
    EXPECT_NEAR(label.getMidX(), 125.0f, 0.01f);
    sprite->setLabelVisible(false);
    EXPECT_FALSE(sprite->getAmountLabel()->isVisible());

    document.Parse(R"({"type":2,"category":1})");
    ItemPack* pen = ItemPack::create(document);
    const std::string thumbnail = PenFactory::getThumbnailName(1, 0);
    auto* frames = platform::SpriteFrameCache::getInstance();
    // Shows that the thumbnail is not loaded yet; otherwise finding it further down would not
    // prove that the sprite brought it in.
    ASSERT_FALSE(frames->hasSpriteFrame(thumbnail));
    ItemPackSprite* penSprite = ItemPackSprite::create(pen);
    ASSERT_NE(penSprite, nullptr);
    EXPECT_EQ(penSprite->getAmountLabel(), nullptr);
    // A pen sprite has no amount label, so both label setters have to cope with a null one.
    penSprite->setLabelVisible(false);
    penSprite->setLabelColor(platform::Color3B::WHITE);
    EXPECT_TRUE(frames->hasSpriteFrame(thumbnail));
    // The sheet goes with the last sprite that holds it.
    runFrames(1);
    EXPECT_FALSE(frames->hasSpriteFrame(thumbnail));

    document.Parse(R"({"type":2,"category":0})");
    {
        // Category 0 gives no sprite because its thumbnail frame is missing. The expectation of
        // that frame is confined to this block, so a missing frame elsewhere is not covered by it.
        ExpectedMissingFrame missing("thumb_pencil.png");
        EXPECT_EQ(ItemPackSprite::create(ItemPack::create(document)), nullptr);
    }
}

} // namespace
