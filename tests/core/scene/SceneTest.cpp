#include "tests/core/SpriteSheetFiles.h"

#include "core/SpriteFrameManager.h"
#include "core/scene/Scene.h"
#include "core/scene/SceneData.h"
#include "core/sound/SoundManager.h"

#include "platform/audio/AudioEngine.h"
#include "platform/bridge/AndroidLog.h"
#include "platform/bridge/JavaStandIns.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/LayerColor.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/EventKeyboard.h"
#include "tests/platform/scene/SceneTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using platform::Color3B;
using platform::Color4B;
using platform::EventKeyboard;
using zf::core::SceneData;

namespace {

class SheetData : public SceneData {
public:
    static SheetData* create(std::vector<std::string> sheets, bool* destroyed = nullptr)
    {
        // Nothing here can fail to initialise, hence the constant true.
        return platform::autoreleaseIfInitialized(new SheetData(std::move(sheets), destroyed), true);
    }
    ~SheetData() override
    {
        // Lets a test see the moment the last reference goes. The flag is borrowed and must
        // outlive the data; null means nobody watches.
        if (_destroyed != nullptr) {
            *_destroyed = true;
        }
    }
    std::vector<std::string> getSpriteFramesFiles() const override { return _sheets; }
    std::vector<std::string> getSpriteFramesFilesReadOnLookUp() const override { return readOnLookUp; }
    std::vector<std::string> getBGMFiles() const override { return music; }
    std::vector<std::string> getSEFiles() const override { return effects; }

    // These lists are public so that a test can fill them after create(). That must happen before
    // the data goes to a scene, which reads it while initialising.
    std::vector<std::string> readOnLookUp;
    std::vector<std::string> music;
    std::vector<std::string> effects;

private:
    SheetData(std::vector<std::string> sheets, bool* destroyed) : _sheets(std::move(sheets)), _destroyed(destroyed) {}
    std::vector<std::string> _sheets;
    bool* _destroyed;
};

// Stands in as the process-wide sound manager while it lives and logs the counted
// calls as "<call>:<name>".
class RecordingSoundManager : public zf::core::SoundManager {
public:
    // Members are initialised before the body runs, so _previous takes the old manager before this
    // one replaces it. Stacked instances must therefore be destroyed in reverse order.
    explicit RecordingSoundManager(std::vector<std::string>* log) : _log(log), _previous(manager) { manager = this; }
    ~RecordingSoundManager() override { manager = _previous; }

    // The overrides do not call the base class, so no sound file is needed and each call the scene
    // makes is logged, repeated or not.
    void preloadBGM(const std::string& name) override { _log->push_back("preloadBGM:" + name); }
    void unloadBGM(const std::string& name) override { _log->push_back("unloadBGM:" + name); }
    void preloadSE(const std::string& name) override { _log->push_back("preloadSE:" + name); }
    void unloadSE(const std::string& name) override { _log->push_back("unloadSE:" + name); }

private:
    std::vector<std::string>* _log;
    SoundManager* _previous;
};

// Counts the back key instead of quitting, unless told to keep the base behaviour.
class TestScene : public zf::core::Scene {
public:
    static TestScene* create(SceneData* data = nullptr, bool physics = false)
    {
        auto* scene = new TestScene();
        return platform::autoreleaseIfInitialized(scene, physics ? scene->initWithPhysics(data) : scene->init(data));
    }
    // Through the initialisation without arguments.
    static TestScene* createPlain()
    {
        auto* scene = new TestScene();
        return platform::autoreleaseIfInitialized(scene, scene->init());
    }

    platform::LayerColor* background() const { return bgLayer; }
    // Calls the protected handler directly with a null event, which lets a test try keys on a
    // scene that is not running.
    void keyReleased(platform::EventKeyboard::KeyCode code) { onKeyReleased(code, nullptr); }
    bool hasSceneData() const { return sceneData != nullptr; }

    int backKeys = 0;
    bool quitsOnBackKey = false;
    std::vector<SceneData*> initialisedWith;

    bool init(SceneData* data) override
    {
        // Recorded before the base call, so a test can see which overload led here and with what
        // data.
        initialisedWith.push_back(data);
        return Scene::init(data);
    }
    using Scene::init;

protected:
    void onAndroidBackKeyTouched() override
    {
        // Counts in either mode. The base version quits the application, so it is called only by
        // the test that has replaced the exit hook.
        ++backKeys;
        if (quitsOnBackKey) {
            Scene::onAndroidBackKeyTouched();
        }
    }
};

class SceneTest : public platform::test::DirectorFixture {
protected:
    void TearDown() override
    {
        zf::core::Scene::setDefaultBgColor(Color4B(0, 0, 0, 255));
        zf::core::SpriteFrameManager::setBasePath("");
        DirectorFixture::TearDown();
    }

    void release(EventKeyboard::KeyCode code)
    {
        // The second argument is the pressed flag: false makes this a key release, true in press()
        // a key press.
        EventKeyboard event(code, false);
        director->getEventDispatcher()->dispatchEvent(&event);
    }
    void press(EventKeyboard::KeyCode code)
    {
        EventKeyboard event(code, true);
        director->getEventDispatcher()->dispatchEvent(&event);
    }
    TestScene* run(TestScene* scene)
    {
        director->runWithScene(scene);
        // Queued scenes are switched in by a frame, so the returned scene has been entered.
        runFrames(1);
        return scene;
    }
    static bool cached(const std::string& frame)
    {
        // Asking for a frame counts as a look-up: for a sheet that is read on demand, this call
        // itself makes the cache load it.
        return platform::SpriteFrameCache::getInstance()->hasSpriteFrame(frame);
    }
};

TEST_F(SceneTest, BackgroundLayerCoversTheSceneInTheDefaultColour)
{
    TestScene* black = TestScene::create();
    // "black" already exists and keeps opaque black, which shows that the default is read at
    // creation. "tinted" takes 128 as its opacity, and since setBgColor() takes a colour without
    // alpha, that stays.
    zf::core::Scene::setDefaultBgColor(Color4B(10, 20, 30, 128));
    TestScene* tinted = TestScene::createPlain();
    tinted->setBgColor(Color3B(200, 100, 50));

    ASSERT_NE(black->background(), nullptr);
    EXPECT_EQ(black->getChildren().front(), black->background());
    EXPECT_EQ(black->background()->getLocalZOrder(), 0);
    EXPECT_EQ(black->background()->getColor(), Color3B(0, 0, 0));
    EXPECT_EQ(black->background()->getOpacity(), 255);
    EXPECT_EQ(black->background()->getContentSize(), director->getWinSize());

    EXPECT_EQ(tinted->background()->getColor(), Color3B(200, 100, 50));
    EXPECT_EQ(tinted->background()->getOpacity(), 128) << "setBgColor keeps the default's opacity";
    EXPECT_EQ(tinted->initialisedWith, std::vector<SceneData*> {nullptr}) << "init() goes through init(nullptr)";
    EXPECT_FALSE(tinted->hasSceneData());
}

TEST_F(SceneTest, BackKeyWorksOnlyBetweenTheTransitions)
{
    struct Case {
        EventKeyboard::KeyCode code;
        int handled;
    };
    // Escape and backspace count as the back key. The raw value 8 must not be taken for backspace.
    const Case keys[] = {
        {EventKeyboard::KeyCode::KEY_ESCAPE, 1},
        {EventKeyboard::KeyCode::KEY_BACKSPACE, 1},
        {EventKeyboard::KeyCode::KEY_NONE, 0},
        {static_cast<EventKeyboard::KeyCode>(8), 0},
    };
    TestScene* scene = TestScene::create();
    struct Phase {
        const char* name;
        std::function<void()> begin;
        bool backKeyWorks;
    };
    // The order matters: each phase continues from the state the one before left. The hooks are
    // called by hand, so no director or transition takes part.
    const Phase phases[] = {
        {"set up", [] {}, false},
        {"entering", [scene] { scene->onEnter(); }, false},
        {"entered", [scene] { scene->onEnterTransitionDidFinish(); }, true},
        {"leaving", [scene] { scene->onExitTransitionDidStart(); }, false},
    };
    for (const Phase& phase : phases) {
        phase.begin();
        for (const Case& c : keys) {
            // Starts each key from zero, so a count of 1 means this key was handled exactly once.
            scene->backKeys = 0;
            scene->keyReleased(c.code);
            EXPECT_EQ(scene->backKeys, phase.backKeyWorks ? c.handled : 0)
                << phase.name << " key " << static_cast<int>(c.code);
        }
    }
    // Balances the onEnter() call above, so the scene is not destroyed while still entered.
    scene->onExit();
}

TEST_F(SceneTest, KeyReleasesOfTheRunningSceneReachTheFilter)
{
    // The key now travels through the event dispatcher, which the phase test bypasses.
    TestScene* scene = run(TestScene::create());
    press(EventKeyboard::KeyCode::KEY_BACK);
    EXPECT_EQ(scene->backKeys, 0) << "only the release counts";
    release(EventKeyboard::KeyCode::KEY_BACK);
    EXPECT_EQ(scene->backKeys, 1);
}

TEST_F(SceneTest, BaseBackKeyQuitsTheApplication)
{
    // Keeps the log output of this test off stderr; turned on again at the end because the logger
    // is shared.
    platform::AndroidLog::getInstance().setStderrEnabled(false);
    platform::AudioEngine audio;
    platform::JavaStandIns standIns {&audio};
    standIns.install();
    int exits = 0;
    // Replaces the real exit with a counter, otherwise the back key would end the test process.
    standIns.hooks().exitApplication = [&exits] { ++exits; };

    TestScene* scene = run(TestScene::create());
    scene->quitsOnBackKey = true;
    release(EventKeyboard::KeyCode::KEY_BACK);
    EXPECT_EQ(exits, 1);
    platform::AndroidLog::getInstance().setStderrEnabled(true);
}

TEST_F(SceneTest, SheetSharedByTheOutgoingAndIncomingSceneStaysLoaded)
{
    SpriteSheetFiles sheets;
    zf::core::SpriteFrameManager::setBasePath("res/texture/");
    bool firstDataDestroyed = false;
    TestScene* first = run(TestScene::create(SheetData::create({"icons.plist"}, &firstDataDestroyed)));
    EXPECT_TRUE(cached("icon.png"));

    // Initialised while the first scene still runs, so the sheet's count rises to 2. When the
    // first scene exits it falls to 1, not 0, and the frame stays cached without being read again.
    TestScene* second = TestScene::create(SheetData::create({"icons.plist"}));
    director->replaceScene(second);
    runFrames(1);
    EXPECT_EQ(director->getRunningScene(), second);
    EXPECT_TRUE(cached("icon.png")) << "counts went 1, 2, 1";
    EXPECT_TRUE(firstDataDestroyed) << "the outgoing scene released its data at exit";
    (void)first;

    // This scene lists no sheets, so the second scene's exit takes the count from 1 to 0 and the
    // sheet leaves the cache.
    director->replaceScene(TestScene::create());
    runFrames(1);
    EXPECT_FALSE(cached("icon.png"));
}

TEST_F(SceneTest, SheetReadOnLookUpWaitsForItsFirstFrameAndLeavesWithTheScene)
{
    SpriteSheetFiles sheets;
    const auto loaded = [](const std::string& plist) {
        return platform::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded(plist);
    };
    struct Case {
        const char* name;
        bool lookedUp;
    };
    for (const Case& test : {Case {"looked up while shown", true}, Case {"never looked up", false}}) {
        SCOPED_TRACE(test.name);
        // "loose.plist" stands in both lists: the scene uses it, but its reading is put off. No
        // base path is set in this test, so the other sheet is named with its folder.
        SheetData* data = SheetData::create({"res/texture/icons.plist", "loose.plist"});
        data->readOnLookUp = {"loose.plist"};
        run(TestScene::create(data));
        EXPECT_TRUE(loaded("res/texture/icons.plist"));
        EXPECT_FALSE(loaded("loose.plist")) << "read only when a frame of it is wanted";
        if (test.lookedUp) {
            // This check is the look-up: it reads the sheet, which is why the next line finds the
            // file loaded.
            EXPECT_TRUE(cached("loose.png"));
            EXPECT_TRUE(loaded("loose.plist"));
        }

        director->replaceScene(TestScene::create());
        runFrames(1);
        EXPECT_FALSE(loaded("res/texture/icons.plist"));
        // If the sheet were still registered for reading on demand, this look-up would load it and
        // find the frame. False therefore also proves that the registration is gone.
        EXPECT_FALSE(cached("loose.png")) << "the scene's exit drops the sheet, read or not";
    }
}

TEST_F(SceneTest, SoundsLoadInListOrderAtSetupAndUnloadAtExit)
{
    std::vector<std::string> log;
    // Installed before the scene is created, so it hears the preloads, and alive until the
    // function returns, so it hears the unloads too.
    RecordingSoundManager sounds(&log);
    SheetData* data = SheetData::create({});
    data->music = {"main", "boss"};
    data->effects = {"se_tap", "se_clear"};

    run(TestScene::create(data));
    EXPECT_EQ(
        log,
        (std::vector<std::string> {"preloadBGM:main", "preloadBGM:boss", "preloadSE:se_tap", "preloadSE:se_clear"}));
    log.clear();
    // The scene's exit unloads in the same order as it loaded: music first, then effects, each in
    // list order and not reversed.
    director->replaceScene(TestScene::create());
    runFrames(1);
    EXPECT_EQ(log,
              (std::vector<std::string> {"unloadBGM:main", "unloadBGM:boss", "unloadSE:se_tap", "unloadSE:se_clear"}));
}

TEST_F(SceneTest, SceneThatNeverRanGivesItsResourcesBack)
{
    SpriteSheetFiles sheets;
    zf::core::SpriteFrameManager::setBasePath("res/texture/");
    bool dataDestroyed = false;
    {
        TestScene* scene = TestScene::create(SheetData::create({"icons.plist"}, &dataDestroyed));
        // Keeps the scene alive through the drain below, so that release() drops the last
        // reference at a known point.
        scene->retain();
        // Takes the pool's reference from both the scene and its data. The data survives only
        // because the scene holds it.
        platform::AutoreleasePool::getInstance().drain();
        EXPECT_TRUE(cached("icon.png"));
        EXPECT_FALSE(dataDestroyed) << "the scene retains its data";
        scene->release();
    }
    // The scene was never entered, so no exit hook ran and its destruction alone must have
    // returned the sheet and the data.
    EXPECT_TRUE(dataDestroyed);
    EXPECT_FALSE(cached("icon.png"));
}

TEST_F(SceneTest, PhysicsSceneOwnsAWorldAndIsSetUpAlike)
{
    SpriteSheetFiles sheets;
    // Takes the initWithPhysics() route, which must load sheets, add the background and listen for
    // the back key just as init() does.
    TestScene* scene = TestScene::create(SheetData::create({"loose.plist"}), true);
    ASSERT_NE(scene, nullptr);
    EXPECT_NE(scene->getPhysicsWorld(), nullptr);
    EXPECT_NE(scene->background(), nullptr);
    EXPECT_TRUE(cached("loose.png"));
    run(scene);
    release(EventKeyboard::KeyCode::KEY_BACK);
    EXPECT_EQ(scene->backKeys, 1);
    director->replaceScene(TestScene::create());
    runFrames(1);
    EXPECT_FALSE(cached("loose.png"));
}

} // namespace
