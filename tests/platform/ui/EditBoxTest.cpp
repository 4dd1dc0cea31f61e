/*
 * Follows the text box from the tap that starts editing to the last delegate call. Text arrives
 * through the TextInput singleton and keys through the view, while the logging delegate turns each
 * callback into a line that tests compare in order. Only one box edits at a time, and TextInput is
 * active just as long as a box does. That singleton outlives a test, so the fixture stops it
 * before the scene is torn down.
 */
#include "platform/ui/EditBox.h"

#include "platform/scene/Director.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/EventKeyboard.h"
#include "platform/scene/EventListenerKeyboard.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TextInput.h"
#include "platform/text/Label.h"
#include "platform/ui/EditBoxDelegate.h"

#include "tests/platform/ui/UiTestSupport.h"

#include <string>
#include <vector>

namespace platform::uitest {
namespace {

using Log = std::vector<std::string>;

class LoggingDelegate : public EditBoxDelegate {
public:
    explicit LoggingDelegate(Log* log) : _log(log) {}
    void editBoxEditingDidBegin(EditBox*) override { _log->push_back("began"); }
    // Reads the text from the box at the moment of the call, whereas editBoxTextChanged logs the
    // text it is handed. The entries therefore also show what the box holds when editing ends.
    void editBoxEditingDidEnd(EditBox* box) override { _log->push_back("ended " + box->getText()); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { _log->push_back("changed " + text); }
    void editBoxReturn(EditBox* box) override { _log->push_back("return " + box->getText()); }

private:
    // Not owned. The log must outlive the delegate, which the fixture ensures by declaring it
    // first.
    Log* _log;
};

// The profile name box: 480 x 60 around (568, 320), at most 13 characters.
class EditBoxTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        background = Node::create();
        box = EditBox::create(Size(480, 60), background);
        box->setFont("", 28);
        box->setFontColor(Color3B(69, 69, 69));
        box->setPlaceHolder("Your name");
        box->setPlaceholderFontColor(Color3B::GRAY);
        box->setPlaceholderFontSize(28);
        // The limit counts characters, not bytes of the UTF-8 text.
        box->setMaxLength(13);
        box->setReturnType(EditBox::KeyboardReturnType::DONE);
        box->setInputFlag(EditBox::InputFlag::INITIAL_CAPS_WORD);
        box->setInputMode(EditBox::InputMode::SINGLE_LINE);
        box->setPosition(568, 320);
        // The delegate is a member of the fixture, so it is still alive while TearDown ends the
        // input and takes the scene down.
        box->setDelegate(&delegate);
        scene->addChild(box);
    }
    void TearDown() override
    {
        // Comes before the base TearDown, so that an edit still open ends while the box and its
        // delegate exist.
        TextInput::getInstance()->stop();
        UiFixture::TearDown();
    }

    void type(const std::string& text) { TextInput::getInstance()->deliverText(text); }
    void key(EventKeyboard::KeyCode code)
    {
        // Sends the press and the release, since a listener may act on either one.
        view->handleKey(static_cast<int>(code), true);
        view->handleKey(static_cast<int>(code), false);
    }

    // Collects the strings of the visible labels among the direct children of the box; the cast
    // skips the background and other nodes. A result with one entry proves that the placeholder
    // and the text are not shown together.
    Log shownLabels() const
    {
        Log shown;
        for (Node* child : box->getChildren()) {
            auto* label = dynamic_cast<Label*>(child);
            if (label != nullptr && label->isVisible()) {
                shown.push_back(label->getString());
            }
        }
        return shown;
    }

    Log log;
    LoggingDelegate delegate {&log};
    Node* background = nullptr;
    EditBox* box = nullptr;
};

TEST_F(EditBoxTest, ConfigurationOfTheNameBox)
{
    EXPECT_EQ(box->getContentSize(), Size(480, 60));
    EXPECT_EQ(background->getContentSize(), Size(480, 60));
    // These numbers pin the values of the enumerators, so reordering an enum fails here.
    EXPECT_EQ(static_cast<int>(box->getReturnType()), 1);
    EXPECT_EQ(static_cast<int>(box->getInputFlag()), 2);
    EXPECT_EQ(static_cast<int>(box->getInputMode()), 6);
    EXPECT_EQ(shownLabels(), Log {"Your name"});
    box->setText("Mika");
    EXPECT_EQ(box->getText(), "Mika");
    EXPECT_EQ(shownLabels(), Log {"Mika"});
    EXPECT_TRUE(log.empty()) << "setting the text is not editing";
}

TEST_F(EditBoxTest, ATapInsideStartsEditing)
{
    // The box covers x 328 to 808 and y 290 to 350. This tap misses it, and the next one hits its
    // centre while it is hidden.
    tap(Vec2(100, 100));
    box->setVisible(false);
    tap(Vec2(568, 320));
    box->setVisible(true);
    EXPECT_FALSE(box->isEditing());
    type("ignored");
    EXPECT_EQ(box->getText(), "");

    // Just inside the box: 8 points from the right edge and 10 from the top.
    tap(Vec2(800, 340));
    EXPECT_TRUE(box->isEditing());
    EXPECT_TRUE(TextInput::getInstance()->isActive());
    EXPECT_EQ(log, Log {"began"});
}

TEST_F(EditBoxTest, TypingKeepsToThirteenCharactersOnOneLine)
{
    box->openKeyboard();
    // Opening the keyboard logs "began". Without the clear, the count of three changes below would
    // be off by one.
    log.clear();
    struct Case {
        const char* typed;
        const char* text;
    };
    // Each row adds to the text of the row before. "Ri\nn" loses its line break and gives 3
    // characters, "été" makes 6, seven of the eight kana fill up to 13, and "x" finds no room.
    const Case cases[] = {
        {"Ri\nn", "Rin"},
        {"\xC3\xA9t\xC3\xA9", "Rin\xC3\xA9t\xC3\xA9"}, // "été"
        {"\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88\xE3\x81\x8A\xE3\x81\x8B\xE3\x81\x8D\xE3\x81\x8F",
         "Rin\xC3\xA9t\xC3\xA9\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88\xE3\x81\x8A\xE3\x81\x8B\xE3\x81\x8D"},
        {"x",
         "Rin\xC3\xA9t\xC3\xA9\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88\xE3\x81\x8A\xE3\x81\x8B\xE3\x81\x8D"},
    };
    for (const Case& c : cases) {
        type(c.typed);
        EXPECT_EQ(box->getText(), c.text) << c.typed;
    }
    EXPECT_EQ(log.size(), 3u) << "full: the last text changed nothing";

    // Backspace takes whole characters.
    key(EventKeyboard::KeyCode::KEY_BACKSPACE);
    // Two presses remove two kana of three bytes each, so 11 characters remain and "o" fits again.
    key(EventKeyboard::KeyCode::KEY_BACKSPACE);
    EXPECT_EQ(box->getText(), "Rin\xC3\xA9t\xC3\xA9\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88\xE3\x81\x8A");
    type("o");
    EXPECT_EQ(log.back(), "changed Rin\xC3\xA9t\xC3\xA9\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88\xE3\x81\x8Ao");
}

TEST_F(EditBoxTest, DoneReportsTheReturnAndEscapeDoesNot)
{
    Log backKeys;
    auto* backHandler = EventListenerKeyboard::create();
    backHandler->onKeyReleased = [&backKeys](EventKeyboard::KeyCode, Event*) { backKeys.push_back("back"); };
    // This handler hears a released key unless the box takes it first. The second Escape below
    // proves that it can be reached.
    director->getEventDispatcher()->addEventListenerWithFixedPriority(backHandler, -1);

    box->openKeyboard();
    type("Aoi");
    // Return ends editing first and reports the return afterwards, so "ended" precedes "return" in
    // the log.
    box->pressReturn();
    EXPECT_EQ(log, (Log {"began", "changed Aoi", "ended Aoi", "return Aoi"}));
    EXPECT_FALSE(box->isEditing());
    EXPECT_FALSE(TextInput::getInstance()->isActive());

    log.clear();
    box->openKeyboard();
    key(EventKeyboard::KeyCode::KEY_ESCAPE);
    EXPECT_EQ(log, (Log {"began", "ended Aoi"}));
    EXPECT_TRUE(backKeys.empty()) << "the box took the key";
    // The box no longer edits, so it lets this key pass to the handler.
    key(EventKeyboard::KeyCode::KEY_ESCAPE);
    EXPECT_EQ(backKeys, Log {"back"});
}

TEST_F(EditBoxTest, EditingEndsWithAnotherBoxTheStageOrTheBox)
{
    // A box without a background is allowed.
    EditBox* other = EditBox::create(Size(100, 40), nullptr);
    scene->addChild(other);
    box->openKeyboard();
    // Opening the second box ends the editing of the first, and the text typed next goes to the
    // second alone.
    other->openKeyboard();
    EXPECT_FALSE(box->isEditing());
    EXPECT_TRUE(other->isEditing());
    type("b");
    EXPECT_EQ(other->getText(), "b");
    EXPECT_EQ(box->getText(), "");

    other->removeFromParent();
    EXPECT_FALSE(TextInput::getInstance()->isActive());
    runFrames(1); // frees it

    box->openKeyboard();
    log.clear();
    // Leaving the stage ends the editing and still tells the delegate.
    box->removeFromParent();
    EXPECT_EQ(log, Log {"ended "});
    EXPECT_FALSE(TextInput::getInstance()->isActive());
    runFrames(1);
    // There is nothing to compare here: text and key are delivered after the box is gone and must
    // pass without reaching it.
    type("nothing listens");
    key(EventKeyboard::KeyCode::KEY_BACKSPACE);
}

} // namespace
} // namespace platform::uitest
