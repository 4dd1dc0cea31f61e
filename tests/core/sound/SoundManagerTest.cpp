/*
 * Checks SoundManager with both of its engines: the built-in one, observed through AudioEngine's
 * state, and Cricket, observed through the log of calls that reach the Java side. The manager
 * keeps load counts, music state and volumes itself and decides from them which calls the engine
 * gets, so tests compare exact call lists. Volumes are also written to a settings store, where a
 * later manager finds them. The fixture gives each test its own store and a reset audio engine,
 * then restores the paths.
 */
#include "tests/core/JavaSideFixture.h"

#include "core/sound/SoundManager.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/storage/FileUtils.h"
#include "platform/storage/UserDefault.h"
#include "tests/support/ScratchPath.h"

#include <gmock/gmock.h>

#include <filesystem>

using platform::AudioEngine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using zf::core::SoundEngine;
using zf::core::SoundManager;

namespace {

// Selects the sound calls from the log of all Java calls.
constexpr const char* SOUND_CLASS = "sound/CricketSoundManager";

// A manager of its own per test, as the game's subclass makes one.
class TestSoundManager : public SoundManager {
public:
    TestSoundManager() = default;

    // Installs the manager as the process-wide one, replacing (and deleting) the earlier one.
    static void install(SoundManager* replacement)
    {
        // The process-wide slot owns its manager, so whatever is installed must come from new.
        // Deleting null is harmless, so an empty slot needs no check.
        delete manager;
        manager = replacement;
    }
};

// Sounds under tests/core/data ("sounds/tone.ogg", the bank "sounds/sound.ckb") and a
// settings store of the test's own.
class SoundManagerTest : public JavaSideFixture {
protected:
    // The old paths are saved in the initialiser list, before the body changes them.
    SoundManagerTest()
        : previousRoot(platform::FileUtils::getInstance()->getResourceRoot()),
          previousWritable(platform::FileUtils::getInstance()->getWritablePath())
    {
        auto* files = platform::FileUtils::getInstance();
        files->setResourceRoot(std::string(PLINKORA_SOURCE_DIR) + "/tests/core/data");
        // Removes what an earlier run left, since a stored volume would break the checks for
        // default volumes.
        std::filesystem::remove_all(writable);
        std::filesystem::create_directories(writable);
        files->setWritablePath(writable.string() + "/");
        // Must follow the change of the writable path, so that the store opened next belongs to
        // this test's folder.
        platform::UserDefault::destroyInstance();
        AudioEngine::getInstance()->reset();
    }
    ~SoundManagerTest() override
    {
        // Frees autoreleased objects first, while the audio engine and the paths are still those
        // of the test.
        platform::AutoreleasePool::getInstance().drain();
        AudioEngine::getInstance()->reset();
        // The store goes before the path is restored, so the next one opened uses the old folder
        // again.
        platform::UserDefault::destroyInstance();
        platform::FileUtils::getInstance()->setWritablePath(previousWritable);
        platform::FileUtils::getInstance()->setResourceRoot(previousRoot);
    }

    std::vector<std::string> soundCalls() { return callsTo(SOUND_CLASS); }
    void clearCalls() { standIns.registry().clearLog(); }
    // Frees what the frame autoreleased, as the end of a frame does.
    static void endFrame() { platform::AutoreleasePool::getInstance().drain(); }

    const std::filesystem::path writable = scratchPathForTest("sound-manager");
    const std::string previousRoot;
    const std::string previousWritable;
};

TEST_F(SoundManagerTest, BuiltinEnginePlaysFilesUnderTheBasePath)
{
    AudioEngine* audio = AudioEngine::getInstance();
    TestSoundManager sound;
    EXPECT_EQ(sound.getEngineType(), SoundEngine::Type::BUILTIN);

    // Only the bare file name is given; the manager puts its base path in front, as the path check
    // below shows.
    sound.preloadBGM("tone.ogg");
    sound.playBGM("tone.ogg");
    EXPECT_TRUE(sound.isBGMPlaying());
    EXPECT_EQ(audio->getBackgroundMusicPath(), "sounds/tone.ogg");
    EXPECT_EQ(audio->getBackgroundMusicState(), AudioEngine::PlayState::PLAYING);
    sound.pauseBGM();
    EXPECT_EQ(audio->getBackgroundMusicState(), AudioEngine::PlayState::PAUSED);
    sound.resumeBGM();
    EXPECT_EQ(audio->getBackgroundMusicState(), AudioEngine::PlayState::PLAYING);
    sound.stopBGM();
    EXPECT_EQ(audio->getBackgroundMusicState(), AudioEngine::PlayState::STOPPED);

    sound.preloadSE("tone.ogg");
    // Zero means that nothing was played, so a real id must differ from it.
    const unsigned int id = sound.playSE("tone.ogg", true);
    ASSERT_NE(id, 0u);
    // The manager hands out unsigned ids while AudioEngine takes signed ones.
    const int effect = static_cast<int>(id);
    EXPECT_EQ(audio->getEffectState(effect), AudioEngine::PlayState::PLAYING);
    sound.pauseSE(id);
    EXPECT_EQ(audio->getEffectState(effect), AudioEngine::PlayState::PAUSED);
    sound.resumeSE(id);
    EXPECT_EQ(audio->getEffectState(effect), AudioEngine::PlayState::PLAYING);
    sound.stopSE(id);
    EXPECT_EQ(audio->getEffectState(effect), AudioEngine::PlayState::STOPPED);

    sound.unloadSE("tone.ogg");
    // The unload brought the count from 1 to 0, and an effect that is not counted as loaded is
    // refused with id 0.
    EXPECT_EQ(sound.playSE("tone.ogg", false), 0u);
}

TEST_F(SoundManagerTest, BuiltinEngineSetsAVolumeOnlyWhenItChanges)
{
    AudioEngine* audio = AudioEngine::getInstance();
    TestSoundManager sound;
    sound.preloadBGM("tone.ogg");
    sound.preloadSE("tone.ogg");

    // The first play always applies its volume, even 0.0.
    sound.setBGMVolume(0.0f);
    // Set before anything plays, so the value must be applied by the first play. A manager that
    // began by assuming 0.0 was already applied would skip it.
    sound.setSEVolume(0.0f);
    sound.playBGM("tone.ogg");
    sound.playSE("tone.ogg", false);
    EXPECT_EQ(audio->getBackgroundMusicVolume(), 0.0f);
    EXPECT_EQ(audio->getEffectsVolume(), 0.0f);

    // A play at the volume last applied leaves the audio engine's volume alone.
    audio->setBackgroundMusicVolume(0.7f);
    // 0.7 is set behind the manager's back. The manager last applied 0.0 and still wants 0.0, so
    // the next plays see no change and 0.7 survives.
    audio->setEffectsVolume(0.7f);
    sound.playBGM("tone.ogg");
    sound.playSE("tone.ogg", false);
    EXPECT_EQ(audio->getBackgroundMusicVolume(), 0.7f);
    EXPECT_EQ(audio->getEffectsVolume(), 0.7f);

    // Music is playing, so its new volume is applied at once. The effects volume waits: it stays
    // at 0.7 until the next playSE() brings it to 1.0.
    sound.setBGMVolume(1.0f);
    EXPECT_EQ(audio->getBackgroundMusicVolume(), 1.0f);
    sound.setSEVolume(1.0f);
    EXPECT_EQ(audio->getEffectsVolume(), 0.7f);
    sound.playSE("tone.ogg", false);
    EXPECT_EQ(audio->getEffectsVolume(), 1.0f);
}

TEST_F(SoundManagerTest, CountsDecideWhenTheEngineLoadsAndUnloads)
{
    TestSoundManager sound;
    sound.switchEngine(SoundEngine::Type::CRICKET);
    // Drops the calls made by the switch itself, here and in the tests below.
    clearCalls();

    // The count goes 1, 2, 1, and only the first step, from 0 to 1, reaches the engine.
    sound.preloadBGM("main");
    sound.preloadBGM("main");
    sound.unloadBGM("main");
    EXPECT_THAT(soundCalls(), ElementsAre("preloadBGM(\"main\")"));
    // Brings the count from 1 to 0 and unloads. The repeat finds 0 and does nothing, so the count
    // never goes negative; unknown and empty names are ignored.
    sound.unloadBGM("main");
    sound.unloadBGM("main");
    sound.unloadBGM("never");
    sound.preloadBGM("");
    sound.unloadBGM("");
    // The extra unloads left no debt, so one preload is enough to load again.
    sound.preloadBGM("main");
    // The expected text must match the Java method name as it is logged, letter for letter.
    EXPECT_THAT(soundCalls(), ElementsAre("preloadBGM(\"main\")", "unloardBGM(\"main\")", "preloadBGM(\"main\")"));

    // Effects are played only while counted as loaded.
    clearCalls();
    // Preloading and unloading effects causes no Java calls with this engine; the counts matter
    // only to playSE(). Here they go 1, 2, 1, which still allows the play, and then 0.
    sound.preloadSE("se_tap");
    sound.preloadSE("se_tap");
    sound.unloadSE("se_tap");
    sound.playSE("se_tap", false);
    sound.unloadSE("se_tap");
    sound.unloadSE("se_tap");
    EXPECT_EQ(sound.playSE("se_tap", false), 0u);
    EXPECT_EQ(sound.playSE("unknown", false), 0u);
    EXPECT_THAT(soundCalls(), ElementsAre("playSE(\"se_tap\", 1f, false)"));
}

TEST_F(SoundManagerTest, MusicStateDecidesWhatReachesTheEngine)
{
    TestSoundManager sound;
    sound.switchEngine(SoundEngine::Type::CRICKET);
    clearCalls();

    sound.playBGM("main"); // not preloaded
    sound.pauseBGM();
    sound.resumeBGM();
    // A stop is passed on even when no music was started, unlike the play, pause and resume above.
    sound.stopBGM();
    EXPECT_FALSE(sound.isBGMPlaying());
    EXPECT_THAT(soundCalls(), ElementsAre("stopBGM()"));

    clearCalls();
    sound.preloadBGM("main");
    sound.playBGM("main");
    EXPECT_TRUE(sound.isBGMPlaying());
    sound.pauseBGM();
    EXPECT_FALSE(sound.isBGMPlaying());
    // Pausing paused music is passed on again, hence the two pauseBGM() lines. After stopBGM(),
    // neither pause nor resume gets through.
    sound.pauseBGM();
    sound.resumeBGM();
    EXPECT_TRUE(sound.isBGMPlaying());
    sound.stopBGM();
    sound.pauseBGM();
    sound.resumeBGM();
    EXPECT_FALSE(sound.isBGMPlaying());
    EXPECT_THAT(soundCalls(),
                ElementsAre("preloadBGM(\"main\")", "playBGM(\"main\", 1f)", "pauseBGM()", "pauseBGM()", "resumeBGM()",
                            "stopBGM()"));
}

TEST_F(SoundManagerTest, VolumesAreKeptInTheStore)
{
    platform::UserDefault* store = platform::UserDefault::getInstance();
    {
        TestSoundManager sound;
        EXPECT_EQ(sound.getBGMVolume(), 1.0f);
        EXPECT_EQ(sound.getSEVolume(), 1.0f);
        sound.switchEngine(SoundEngine::Type::CRICKET);
        clearCalls();

        sound.setBGMVolume(0.0f); // no music started: the store only
        // An effects volume reaches the engine only as an argument of the next play, seen below as
        // 0.5f.
        sound.setSEVolume(0.5f);
        sound.preloadBGM("main");
        sound.preloadSE("se_tap");
        sound.playBGM("main");
        // Music is playing now, so this change goes to the engine as well as to the store.
        sound.setBGMVolume(0.25f);
        sound.playSE("se_tap", true);
        EXPECT_THAT(soundCalls(),
                    ElementsAre("preloadBGM(\"main\")", "playBGM(\"main\", 0f)", "changePlayingBGMVolume(0.25f)",
                                "playSE(\"se_tap\", 0.5f, true)"));
        // The fallback of -1.0 is no volume in use here, so a missing key could not pass for a
        // stored value.
        EXPECT_EQ(store->getFloatForKey(SoundManager::BGM_VOLUME_KEY, -1.0f), 0.25f);
        EXPECT_EQ(store->getFloatForKey(SoundManager::SE_VOLUME_KEY, -1.0f), 0.5f);

        // From here on, changes stay in the manager: it reports 1.0 while the store keeps 0.25 and
        // 0.5.
        sound.setAutoVolumeSaveEnabled(false);
        sound.setBGMVolume(1.0f);
        sound.setSEVolume(1.0f);
        EXPECT_EQ(sound.getBGMVolume(), 1.0f);
        EXPECT_EQ(store->getFloatForKey(SoundManager::BGM_VOLUME_KEY, -1.0f), 0.25f);
        EXPECT_EQ(store->getFloatForKey(SoundManager::SE_VOLUME_KEY, -1.0f), 0.5f);
    }
    // Reads its volumes from the store, so it starts with the last saved values and not with the
    // unsaved 1.0.
    TestSoundManager next;
    EXPECT_EQ(next.getBGMVolume(), 0.25f);
    EXPECT_EQ(next.getSEVolume(), 0.5f);
}

TEST_F(SoundManagerTest, SwitchingEnginesKeepsCountsAndRespectsTheKind)
{
    TestSoundManager sound;
    sound.preloadBGM("main");
    // Switching to the engine already in use does nothing.
    sound.switchEngine(SoundEngine::Type::BUILTIN);
    sound.loadBank("sounds/sound.ckb"); // the built-in engine has no banks
    EXPECT_THAT(soundCalls(), IsEmpty());

    sound.switchEngine(SoundEngine::Type::CRICKET);
    // The repeat must not cause a second setup(), and the unknown kind after it must leave Cricket
    // in place.
    sound.switchEngine(SoundEngine::Type::CRICKET);
    sound.switchEngine(static_cast<SoundEngine::Type>(7));
    EXPECT_EQ(sound.getEngineType(), SoundEngine::Type::CRICKET);
    sound.loadBank("");
    sound.loadBank("sounds/sound.ckb");
    sound.playBGM("main"); // counted before the switch: not preloaded again
    EXPECT_EQ(standIns.soundBank().getMusicCue(), "main");
    // Neither call reaches the Java side, so the expected list ends with the play.
    sound.stash();
    sound.restore();
    EXPECT_THAT(soundCalls(), ElementsAre("setup()", "loadBank(\"sounds/sound.ckb\")", "playBGM(\"main\", 1f)"));

    clearCalls();
    sound.switchEngine(SoundEngine::Type::BUILTIN);
    // Drains the pool before the log is read, so that objects autoreleased by the switch are gone
    // by then.
    endFrame();
    EXPECT_EQ(sound.getEngineType(), SoundEngine::Type::BUILTIN);
    EXPECT_THAT(soundCalls(), ElementsAre("destroy()"));
    // The base path stays empty after switching back.
    sound.preloadBGM("tone.ogg");
    sound.playBGM("tone.ogg");
    EXPECT_EQ(AudioEngine::getInstance()->getBackgroundMusicPath(), "");
    // With the base path set again the same play finds its file. The preload made before still
    // counts, so no new one is needed.
    sound.setBasePath("sounds/");
    sound.playBGM("tone.ogg");
    EXPECT_EQ(AudioEngine::getInstance()->getBackgroundMusicPath(), "sounds/tone.ogg");
}

TEST_F(SoundManagerTest, CricketEngineWithoutTheJavaSidePlaysNothing)
{
    TestSoundManager sound;
    // Removed before the switch, so the engine starts without its Java class. The manager must
    // still report Cricket as its type.
    removeJavaSide();
    sound.switchEngine(SoundEngine::Type::CRICKET);
    // Counts the effect as loaded, so the 0 below comes from the engine and not from the manager's
    // own check.
    sound.preloadSE("se_tap");
    EXPECT_EQ(sound.playSE("se_tap", false), 0u);
    EXPECT_EQ(sound.getEngineType(), SoundEngine::Type::CRICKET);
}

TEST_F(SoundManagerTest, CricketEngineReturnsTheJavaPlayIds)
{
    TestSoundManager sound;
    sound.switchEngine(SoundEngine::Type::CRICKET);
    sound.loadBank("sounds/sound.ckb");
    sound.preloadSE("se_tap");
    const unsigned int id = sound.playSE("se_tap", false);
    ASSERT_NE(id, 0u);
    // The returned id names the effect in the audio engine behind the Java side, so its state can
    // be looked up directly.
    EXPECT_EQ(audio.getEffectState(static_cast<int>(id)), AudioEngine::PlayState::PLAYING);
    sound.stopSE(id);
    EXPECT_EQ(audio.getEffectState(static_cast<int>(id)), AudioEngine::PlayState::STOPPED);
}

TEST_F(SoundManagerTest, AnInstalledSubclassIsTheProcessWideManager)
{
    SoundManager* first = SoundManager::getInstance();
    EXPECT_EQ(SoundManager::getInstance(), first);
    // Made with new because the slot takes ownership and the last install() deletes it.
    auto* game = new TestSoundManager();
    // Deletes `first`, which must not be used from here on.
    TestSoundManager::install(game);
    EXPECT_EQ(SoundManager::getInstance(), game);
    // Deletes `game` and leaves the slot empty, so no manager of this test stays behind.
    TestSoundManager::install(nullptr);
}

} // namespace
