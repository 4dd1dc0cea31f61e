/*
 * Feeds script text to the parser and checks both sides of its contract: good lines become events
 * ordered by frame and handed out once, and bad input is refused with a message that names the
 * line or the path. The refusal tests also fix how much of the bad text a message may quote. Each
 * case uses a fresh script, so no state carries over between them.
 */
#include "platform/desktop/InputScript.h"

#include <gtest/gtest.h>

using platform::InputScript;
using platform::TouchPhase;
using Kind = InputScript::Event::Kind;

TEST(InputScript, ReadsEveryEventKindInFrameOrder)
{
    InputScript script;
    std::string error;
    // The frames are out of order on purpose, and the text mixes in a comment, a blank line, stray
    // spaces and an exponent, none of which may upset the parse.
    ASSERT_TRUE(script.parse("# a tap, then the back key\n"
                             "3 down 0 100 200.5\n"
                             "\n"
                             "4 move 1 -10 0\n"
                             "  2   up   0   1e2   3  \n"
                             "2 cancel 9 0 0\n"
                             "7 key back\n"
                             "8 background\n"
                             "9 foreground\n",
                             &error))
        << error;
    const auto& events = script.getEvents();
    ASSERT_EQ(events.size(), 7u);
    struct Expected {
        unsigned int frame;
        Kind kind;
        TouchPhase phase;
        int id;
        float x, y;
    };
    // The two events of frame 2 come first although they were written after frames 3 and 4, and
    // they keep their written order between themselves.
    const Expected expected[] = {
        {2, Kind::TOUCH, TouchPhase::ENDED, 0, 100.0f, 3.0f},
        {2, Kind::TOUCH, TouchPhase::CANCELLED, 9, 0.0f, 0.0f},
        {3, Kind::TOUCH, TouchPhase::BEGAN, 0, 100.0f, 200.5f},
        {4, Kind::TOUCH, TouchPhase::MOVED, 1, -10.0f, 0.0f},
        {7, Kind::KEY_BACK, TouchPhase::BEGAN, 0, 0.0f, 0.0f},
        {8, Kind::BACKGROUND, TouchPhase::BEGAN, 0, 0.0f, 0.0f},
        {9, Kind::FOREGROUND, TouchPhase::BEGAN, 0, 0.0f, 0.0f},
    };
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].frame, expected[i].frame) << i;
        EXPECT_EQ(events[i].kind, expected[i].kind) << i;
        // The phase, id and point in the key, background and foreground rows only fill the struct,
        // so they are compared for touches alone.
        if (events[i].kind == Kind::TOUCH) {
            EXPECT_EQ(events[i].phase, expected[i].phase) << i;
            EXPECT_EQ(events[i].touchId, expected[i].id) << i;
            EXPECT_FLOAT_EQ(events[i].point.x, expected[i].x) << i;
            EXPECT_FLOAT_EQ(events[i].point.y, expected[i].y) << i;
        }
    }
    EXPECT_EQ(script.takeEventsUpTo(1).size(), 0u);
    // Both events of frame 2 and the one of frame 3 are due by now; the four of frames 4, 7, 8 and
    // 9 remain for the last call.
    EXPECT_EQ(script.takeEventsUpTo(3).size(), 3u);
    EXPECT_EQ(script.takeEventsUpTo(3).size(), 0u) << "events are delivered once";
    EXPECT_EQ(script.takeEventsUpTo(100).size(), 4u);
}

TEST(InputScript, RefusesBadLinesNamingTheLine)
{
    struct Case {
        const char* text;
        const char* error;
    };
    // Each error is matched as a part of the message, so some are cut short. Blank lines count
    // towards the line number, as the "key home" case shows. 1e19 reads as a number and fails on
    // range, while "nan" and "1,5" are refused as numbers.
    const Case cases[] = {
        {"1 tap 0 1 2", "line 1: unknown event \"tap\""},
        {"1 down 0 1 2\n0 down 0 1 2", "line 2: \"0\" is not a frame number"},
        {"x down 0 1 2", "line 1: \"x\" is not a frame number"},
        {"5", "line 1: an event must follow the frame number"},
        {"5 down 0 1", "line 1: expected <frame> down|move|up|cancel <id> <x> <y>"},
        {"5 up 0 1 2 3", "line 1: expected <frame> down|move|up|cancel"},
        {"5 down 10 1 2", "line 1: touch id \"10\" is not from 0 to 9"},
        {"5 down -1 1 2", "line 1: touch id \"-1\""},
        {"5 move 0 1 nan", "line 1: \"1 nan\" is not a point of two numbers"},
        {"5 move 0 1,5 2", "line 1: \"1,5 2\" is not a point"},
        {"5 move 0 1e19 2", "line 1: \"1e19 2\" lies further than 100000"},
        {"5 down 0 3 -100001", "line 1: \"3 -100001\" lies further"},
        {"\n\n5 key home", "line 3: expected <frame> key back"},
        {"5 background now", "line 1: nothing may follow \"background\""},
    };
    for (const Case& c : cases) {
        InputScript script;
        std::string error;
        EXPECT_FALSE(script.parse(c.text, &error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " -> " << error;
    }
}

TEST(InputScript, ALongBadWordIsQuotedByItsStartOnly)
{
    const std::string huge(10000000, '7');
    // A long word is quoted as its first 40 characters, then three dots and the closing quote.
    const std::string shown = std::string(40, '7') + "...\"";
    // The long word stands in turn as frame number, event name, touch id, a coordinate that is no
    // number, and one made of digits only.
    const std::string lines[] = {
        huge + "x down 0 1 2",      "5 " + huge + " 0 1 2",    "5 down " + huge + " 1 2",
        "5 move 0 " + huge + "x 1", "5 move 0 " + huge + " 1",
    };
    for (const std::string& line : lines) {
        InputScript script;
        std::string error;
        EXPECT_FALSE(script.parse(line, &error));
        // The limit is far below the ten million characters of the word, so a message that copied
        // its input would fail here.
        EXPECT_LT(error.size(), 200u) << error.substr(0, 200);
        EXPECT_NE(error.find(shown), std::string::npos) << error.substr(0, 200);
    }
}

TEST(InputScript, MissingFileOrFolderIsAnError)
{
    const std::pair<std::string, std::string> cases[] = {
        {"/nonexistent/input.txt", "cannot read \"/nonexistent/input.txt\""},
        {PLINKORA_SOURCE_DIR, std::string("\"") + PLINKORA_SOURCE_DIR + "\" is a folder, not an input script"},
    };
    for (const auto& [path, message] : cases) {
        InputScript script;
        std::string error;
        EXPECT_FALSE(script.loadFile(path, &error)) << path;
        // The whole message is compared here, because no line number comes before it.
        EXPECT_EQ(error, message);
    }
}
