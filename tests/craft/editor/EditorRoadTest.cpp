// The editor's road by the input scripts of tests/app/road/, replayed in the process on the
// test web service at 1136 x 640 and 1136 x 852: hub, template picker, template 0, a box
// from the palette, the test play and back into the editor. The screenshots stay in the
// test's folder for a person to look at.
#include "tests/craft/editor/EditorFixture.h"

#include "craft/editor/CraftRemainObjectNode.h"
#include "craft/editor/CraftTemplateSelectScene.h"
#include "craft/editor/StageMakeMediator.h"
#include "craft/play/CraftGameScene.h"
#include "craft/play/CraftGameSceneData.h"
#include "platform/desktop/InputScript.h"
#include "platform/render/Image.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/scene/EventKeyboard.h"
#include "platform/text/Label.h"
#include "select/LevelSelectScene.h"
#include "select/LevelSelectSceneData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <typeinfo>

namespace {

// One run of the test: the height of the screen, whose width stays 1136, and the name of the input
// script recorded for that height. Points in a script fit only one height, so the two values
// belong together.
struct Road {
    float height;
    const char* script;
};

// Frames of the scripts.
constexpr unsigned int PICKER = 70;
// These frames count from 1, as the loop in replay does, so the check for 140 runs when the 140th
// frame is over. They follow the timing of both scripts. A script whose taps move to other frames
// needs new values here.
constexpr unsigned int TEMPLATE = 140;
constexpr unsigned int PALETTE = 190;
constexpr unsigned int BOX_PLACED = 250;
constexpr unsigned int TEST_PLAY = 290;
constexpr unsigned int EDITOR_AGAIN = 330;

// Runs the whole road once for each Road value. The fixture supplies the view, the director and
// the web service, and GetParam() the height and script.
class EditorRoadTest : public editor_test::EditorFixture, public ::testing::WithParamInterface<Road> {
protected:
    void SetUp() override
    {
        // The fixture comes first because the view and the director used below belong to it.
        EditorFixture::SetUp();
        view->setFrameSize(1136, GetParam().height);
        // Frame and design size are equal, so nothing is scaled and 852 gives a taller stage
        // picture rather than a larger one.
        view->setDesignResolutionSize(1136, GetParam().height, platform::ResolutionPolicy::FIXED_WIDTH);
        director->replaceScene(LevelSelectScene::create(
            LevelSelectSceneData::create(Folder::MYSTAGE, LevelSelect::STAGE_SELECT, stage::Index())));
        // The hub has to be running and its requests answered before frame 1, as the scripts begin
        // with a tap on it.
        runFrames(2);
        settle();
    }

    // Delivers each frame's events before the frame, then runs what is due after it.
    void replay(unsigned int lastFrame, const std::map<unsigned int, std::function<void()>>& after)
    {
        platform::InputScript script;
        std::string error;
        // A failed ASSERT leaves only this helper, not the test. The caller therefore wraps the
        // call in ASSERT_NO_FATAL_FAILURE, or the test would go on without any input.
        ASSERT_TRUE(script.loadFile(std::string(PLINKORA_SOURCE_DIR) + "/tests/app/road/" + GetParam().script, &error))
            << error;
        const int back = static_cast<int>(platform::EventKeyboard::KeyCode::KEY_BACK);
        for (unsigned int frame = 1; frame <= lastFrame; ++frame) {
            for (const platform::InputScript::Event& event : script.takeEventsUpTo(frame)) {
                if (event.kind == platform::InputScript::Event::Kind::TOUCH) {
                    view->handleTouch(event.phase, event.touchId, event.point);
                } else if (event.kind == platform::InputScript::Event::Kind::KEY_BACK) {
                    // Press and release go in together, before the frame runs, so the script needs
                    // one event for the whole key stroke.
                    view->handleKey(back, true);
                    view->handleKey(back, false);
                }
            }
            runFrames(1);
            const auto due = after.find(frame);
            if (due != after.end()) {
                due->second();
            }
        }
    }

    // The running screen as "<step>-<height>.png" in the writable folder; the frames that
    // follow finish writing it.
    std::string shoot(const std::string& step)
    {
        // The cast drops the decimals that to_string would write for a float: step "1-picker" at
        // 640 becomes "1-picker-640.png".
        const std::string name = step + "-" + std::to_string(static_cast<int>(GetParam().height)) + ".png";
        platform::RenderTexture* shot = platform::RenderTexture::create(1136, static_cast<int>(GetParam().height));
        // An ASSERT cannot stand here, since googletest allows fatal ones only in functions that
        // return void. The null test below does its work.
        EXPECT_NE(shot, nullptr);
        if (shot != nullptr) {
            shot->begin();
            // Draws the scene once more, into the texture instead of the window. The dirty flag
            // makes the nodes work out their transforms from the identity given here.
            director->getRunningScene()->visit(platform::Renderer::getInstance(), platform::AffineTransform::IDENTITY,
                                               platform::Node::FLAGS_TRANSFORM_DIRTY);
            shot->end();
            shot->saveToFile(name);
        }
        // The path is returned even when no texture was made. The missing file then fails the test
        // where the images are read.
        return writableDir + name;
    }

    // The dereference makes typeid give the class of the object that is running, not that of the
    // pointer. It only serves failure messages.
    std::string runningName() const { return typeid(*director->getRunningScene()).name(); }
};

TEST_P(EditorRoadTest, FromTheHubThroughTemplateZeroAndABoxIntoTheTestPlayAndBack)
{
    std::vector<std::string> shots;
    // Values that no reached step can leave behind: if the editor never runs at a step, -1 stays
    // and the comparison at the end fails.
    int countInEditor = -1;
    std::string counter;
    std::string playedJson;
    bool playEdited = false;
    int countAgain = -1;
    bool editedAgain = false;
    // Makes the action for a frame: check first, then take the picture. The name and the check are
    // copied into the inner function because they are parameters, gone by the time replay calls
    // it. The locals are held by reference and outlive the replay.
    const auto step = [&](const char* name, const std::function<void()>& check) {
        return [&, name, check] {
            SCOPED_TRACE(name);
            check();
            shots.push_back(shoot(name));
        };
    };
    // Runs to frame 333, three past the last step, because the screenshot taken at 330 is finished
    // by the frames after it.
    ASSERT_NO_FATAL_FAILURE(replay(
        EDITOR_AGAIN + 3,
        {
            {PICKER,
             step("1-picker", [&] { EXPECT_NE(running<CraftTemplateSelectScene>(), nullptr) << runningName(); })},
            {TEMPLATE, step("2-template-0", [&] { EXPECT_NE(running<EditorScene>(), nullptr) << runningName(); })},
            {PALETTE, step("3-palette", [&] { EXPECT_NE(running<EditorScene>(), nullptr) << runningName(); })},
            {BOX_PLACED,
             step("4-box-placed",
                  [&] {
                      // The editor is read only if it runs. Another scene leaves the values
                      // untouched, and the failure shows below instead of as a crash here.
                      if (EditorScene* editor = running<EditorScene>()) {
                          countInEditor = editor->getMediator()->getManagedObjectsCount();
                          counter = editor->getRemainObjectNode()->getLabel()->getString();
                      }
                  })},
            {TEST_PLAY,
             step("5-test-play",
                  [&] {
                      if (CraftGameScene* play = running<CraftGameScene>()) {
                          // Kept as a string of its own, as the play scene has been left again
                          // when the text is compared.
                          playedJson = play->getData()->getStageJson();
                          playEdited = play->getData()->isEdited();
                      }
                  })},
            {EDITOR_AGAIN,
             step("6-editor-again",
                  [&] {
                      if (EditorScene* editor = running<EditorScene>()) {
                          countAgain = editor->getMediator()->getManagedObjectsCount();
                          editedAgain = editor->isEdited();
                      }
                  })},
        }));

    // Only the box counts towards the limit of 100. The two balls of template 0 are in the stage
    // but not in this number.
    EXPECT_EQ(countInEditor, 1);
    EXPECT_EQ(counter, "1 / 100");
    EXPECT_NE(playedJson.find("\"type\":0,"), std::string::npos) << "the box is played: " << playedJson;
    EXPECT_NE(playedJson.find(R"({"type":12,"position":[318,420]})"), std::string::npos) << "template 0's blue ball";
    EXPECT_NE(playedJson.find(R"({"type":13,"position":[818,420]})"), std::string::npos) << "template 0's pink ball";
    EXPECT_TRUE(playEdited);
    // The editor after the test play is built from what the play handed back, so both the box and
    // the edited mark must have made the trip.
    EXPECT_EQ(countAgain, 1);
    EXPECT_TRUE(editedAgain);
    // The pictures are read only now, when the extra frames have had time to write them.
    for (const std::string& path : shots) {
        platform::Image image;
        ASSERT_TRUE(image.initWithImageFile(path)) << path;
        EXPECT_EQ(image.getWidth(), 1136);
        EXPECT_EQ(image.getHeight(), static_cast<int>(GetParam().height));
    }
    // A test play and the way back must not send a save.
    EXPECT_TRUE(saves().empty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, EditorRoadTest,
                         ::testing::Values(Road {640.0f, "editor-640.txt"}, Road {852.0f, "editor-852.txt"}),
                         [](const ::testing::TestParamInfo<Road>& road) {
                             // Gives names such as Height640. A test name may hold only letters,
                             // digits and underscores, so the decimal point of the float must go.
                             return "Height" + std::to_string(static_cast<int>(road.param.height));
                         });

} // namespace
