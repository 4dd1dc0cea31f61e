/*
 * Checks how the game's sound manager turns typed sounds into cue names and engine calls, and how
 * it sets its volumes. Names depend on the engine of the process-wide manager and, for the
 * built-in engine, on the target platform. The later tests therefore install a manager of their
 * own for the length of a scope and compare the calls the fixture records, the states of the
 * effects or the stored settings.
 */
#include "app/common/SoundManager.h"
#include "app/common/UserDefaultUtil.h"
#include "platform/scene/Director.h"
#include "tests/app/AppFixture.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

// A game manager of the test's own, the process-wide one while it lives, as the
// cue names follow the engine of the process-wide manager.
class TestGameSoundManager : public SoundManager {
public:
    // The old pointer is saved by the initializer before the body replaces it. As each instance
    // restores what it found, nested instances must be destroyed in reverse order of creation.
    TestGameSoundManager() : _previous(zf::core::SoundManager::manager) { zf::core::SoundManager::manager = this; }
    ~TestGameSoundManager() override { zf::core::SoundManager::manager = _previous; }

private:
    // Only borrowed: it is put back by the destructor and never deleted here.
    zf::core::SoundManager* _previous;
};

// The build's sound bank under the resource root.
class SoundManagerTest : public AppFixture {
protected:
    void SetUp() override
    {
        // The base is set up first and torn down last, so the resource root is swapped and
        // restored while the base fixture is in place.
        AppFixture::SetUp();
        previousRoot = platform::FileUtils::getInstance()->getResourceRoot();
        platform::FileUtils::getInstance()->setResourceRoot(PLINKORA_RESOURCE_ROOT);
    }
    void TearDown() override
    {
        platform::FileUtils::getInstance()->setResourceRoot(previousRoot);
        AppFixture::TearDown();
    }
    std::vector<std::string> soundCalls() { return callsTo("sound/CricketSoundManager"); }

    std::string previousRoot;
};

TEST_F(SoundManagerTest, CueNamesAndPenSounds)
{
    EXPECT_EQ(Sound::BGM::stringFromType(Sound::BGM::MAIN), "main");
    EXPECT_EQ(Sound::BGM::stringFromType(static_cast<Sound::BGM::Type>(1)), "");
    SoundManager* sound = SoundManager::getInstance();
    // Both getInstance functions return the same object, so an engine switch made through it also
    // changes the cue names.
    EXPECT_EQ(zf::core::SoundManager::getInstance(), sound);

    // The built-in engine on the default target (Android) plays ".ogg" files.
    ASSERT_EQ(sound->getEngineType(), zf::core::SoundEngine::Type::BUILTIN);
    EXPECT_EQ(Sound::SE::stringFromType(Sound::SE::SLIDE), "se_slide.ogg");
    platform::Director::getInstance()->setTargetPlatform(4);
    EXPECT_EQ(Sound::SE::stringFromType(Sound::SE::SLIDE), "se_slide.caf");
    // The target platform outlives this test, so it is put back once the other extension has been
    // seen.
    platform::Director::getInstance()->setTargetPlatform(platform::Director::DEFAULT_TARGET_PLATFORM);
    sound->switchEngine(zf::core::SoundEngine::Type::CRICKET);
    EXPECT_EQ(Sound::SE::stringFromType(Sound::SE::SLIDE), "se_slide");
    EXPECT_EQ(Sound::SE::stringFromType(Sound::SE::COIN), Sound::SE::stringFromType(Sound::SE::GET_COIN));
    // A value without a name must stay empty under both engines; under the built-in one that means
    // no bare ".ogg".
    EXPECT_EQ(Sound::SE::stringFromType(static_cast<Sound::SE::Type>(25)), "");
    // This also returns the shared manager to the engine it was asserted to have at the start.
    sound->switchEngine(zf::core::SoundEngine::Type::BUILTIN);
    EXPECT_EQ(Sound::SE::stringFromType(static_cast<Sound::SE::Type>(25)), "");

    // Pen kinds 1 to 5 have their own sounds, while values outside that range, here 0 and 9, fall
    // back to the pencil.
    const std::pair<int, Sound::SE::Type> pens[] = {
        {1, Sound::SE::PENCIL},         {2, Sound::SE::MECHANICALPENCIL}, {3, Sound::SE::PEN},
        {4, Sound::SE::COLORED_PENCIL}, {5, Sound::SE::CRAYON},           {0, Sound::SE::PENCIL},
        {9, Sound::SE::PENCIL},
    };
    for (const auto& [kind, type] : pens) {
        EXPECT_EQ(Sound::SE::getSoundType(kind), type) << kind;
    }
}

TEST_F(SoundManagerTest, InitializeLoadsTheBankAndKeepsMusicAndTransitionSound)
{
    TestGameSoundManager sound;
    sound.initialize();
    EXPECT_EQ(sound.getEngineType(), zf::core::SoundEngine::Type::CRICKET);
    sound.playBGM(Sound::BGM::MAIN);
    EXPECT_EQ(standIns.soundBank().getMusicCue(), "main");
    sound.playSE(Sound::SE::TRANSITION);
    // The whole list is compared, so an extra or reordered engine call fails too. The transition
    // sound plays although the test never preloads it, unlike STAR in the next test.
    EXPECT_THAT(soundCalls(),
                ElementsAre("setup()", "loadBank(\"res/sound/sound.ckb\")", "preloadBGM(\"main\")",
                            "playBGM(\"main\", 0f)", "playSE(\"se_transition\", 0f, false)"));
}

TEST_F(SoundManagerTest, TypedEffectsActOnTheLatestPlayOfTheirType)
{
    TestGameSoundManager sound;
    sound.initialize();
    sound.preloadSE(Sound::SE::COIN);
    sound.playSE(Sound::SE::GET_COIN); // the same cue, preloaded through the other type
    sound.playSE(Sound::SE::COIN);
    sound.playSE(Sound::SE::COIN);
    const auto& effects = audio;
    std::vector<int> ids;
    // Effects are found by trying ids in rising order. The checks below take that as the order of
    // play: ids[0] is GET_COIN, ids[1] and ids[2] are the two COIN plays.
    for (int id = 1; id < 64; ++id) {
        if (effects.getEffectState(id) == platform::AudioEngine::PlayState::PLAYING) {
            ids.push_back(id);
        }
    }
    ASSERT_EQ(ids.size(), 3u);
    // Only the latest COIN play stops, and the earlier one goes on sounding.
    sound.stopSE(Sound::SE::COIN);
    EXPECT_EQ(audio.getEffectState(ids[0]), platform::AudioEngine::PlayState::PLAYING);
    EXPECT_EQ(audio.getEffectState(ids[1]), platform::AudioEngine::PlayState::PLAYING);
    EXPECT_EQ(audio.getEffectState(ids[2]), platform::AudioEngine::PlayState::STOPPED);
    // Plays are remembered by type and not by cue, so GET_COIN still reaches ids[0] although COIN
    // used the same cue afterwards.
    sound.pauseSE(Sound::SE::GET_COIN);
    EXPECT_EQ(audio.getEffectState(ids[0]), platform::AudioEngine::PlayState::PAUSED);
    sound.resumeSE(Sound::SE::GET_COIN);
    EXPECT_EQ(audio.getEffectState(ids[0]), platform::AudioEngine::PlayState::PLAYING);

    // Types never played touch nothing; one that no scene preloaded plays nothing.
    const auto callsBefore = soundCalls().size();
    sound.stopSE(Sound::SE::LASER);
    sound.pauseSE(Sound::SE::LASER);
    sound.resumeSE(Sound::SE::LASER);
    sound.playSE(Sound::SE::STAR);
    EXPECT_EQ(soundCalls().size(), callsBefore) << soundCalls().back();
}

TEST_F(SoundManagerTest, VolumesFollowTheSoundSwitchesAtEachStart)
{
    UserDefaultUtil::setBoolForKey(user_default::Key::BGM_ENABLED, false);
    UserDefaultUtil::setBoolForKey(user_default::Key::SE_ENABLED, true);
    {
        // The inner scope ends the first manager before the second is created, as a restart of the
        // app would.
        TestGameSoundManager sound;
        EXPECT_EQ(sound.getBGMVolume(), 0.0f);
        EXPECT_EQ(sound.getSEVolume(), 1.0f);
    }
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(platform::UserDefault::getInstance()->getFloatForKey(zf::core::SoundManager::BGM_VOLUME_KEY, -1), 0.0f);
    UserDefaultUtil::setBoolForKey(user_default::Key::BGM_ENABLED, true);
    TestGameSoundManager restarted;
    // The stored volume is still 0 here, so the result of 1 shows that the switch decides at each
    // start and not the volume saved last.
    EXPECT_EQ(restarted.getBGMVolume(), 1.0f);
}

} // namespace
