/*
 * Plays sounds by cue name through the static methods of the sound class and checks the state of
 * the audio engine behind them. The fixture writes two short tones and a cue file to a scratch
 * folder and makes that folder the resource root, so the bank path in the calls resolves there.
 * Each test loads the bank itself, because cues are unknown until then. Time passes for the sounds
 * only when a test advances the silent device.
 */
#include "tests/platform/bridge/StandInFixture.h"

#include "platform/audio/SilentAudioDevice.h"
#include "platform/bridge/JavaBridge.h"
#include "platform/storage/FileUtils.h"
#include "tests/support/OggTone.h"
#include "tests/support/ScratchPath.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

using namespace platform;
using ::testing::ElementsAre;

namespace {

constexpr const char* SOUND = "jp/co/zofarin/libzfcore/sound/CricketSoundManager";

// The resource root belongs to the shared FileUtils instance, so the old value is saved before the
// constructor body changes it and is put back by the destructor. Otherwise later tests would look
// for their files in this folder.
class SoundBankStandInTest : public StandInFixture {
protected:
    SoundBankStandInTest() : previousRoot(FileUtils::getInstance()->getResourceRoot())
    {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "res/sound");
        for (const char* name : {"bgm_main.ogg", "se_slide.ogg"}) {
            const std::vector<std::uint8_t> tone = encodeOggTone(0.5, 22050, 1);
            std::ofstream(root / "res/sound" / name, std::ios::binary)
                .write(reinterpret_cast<const char*>(tone.data()), static_cast<std::streamsize>(tone.size()));
        }
        // A cue line is a name, a space and a file. The comment and the blank line are skipped,
        // "broken" names no file and "escape" points outside the resource root, so only main and
        // se_slide become cues.
        std::ofstream(root / "res/sound/sound.ckb") << "# cue file\n"
                                                       "main bgm_main.ogg\n"
                                                       "\n"
                                                       "se_slide se_slide.ogg\n"
                                                       "broken\n"
                                                       "escape ../../outside.ogg\n";
        FileUtils::getInstance()->setResourceRoot(root.string());
    }
    ~SoundBankStandInTest() override { FileUtils::getInstance()->setResourceRoot(previousRoot); }

    const std::filesystem::path root = scratchPathForTest("soundbank");
    const std::string previousRoot;
};

TEST_F(SoundBankStandInTest, StartUpSequencePlaysCuesFromTheBank)
{
    JavaBridge::callStaticVoidMethod(SOUND, "setup", "()V");
    JavaBridge::callStaticVoidMethod(SOUND, "loadBank", "(Ljava/lang/String;)V", "res/sound/sound.ckb");
    JavaBridge::callStaticVoidMethod(SOUND, "preloadBGM", "(Ljava/lang/String;)V", "main");
    // The result is the engine's own effect id, which can be passed to getEffectState; 0 means
    // that nothing was started.
    const int effect =
        JavaBridge::callStaticIntMethod(SOUND, "playSE", "(Ljava/lang/String;FZ)I", "se_slide", 1.0f, false);

    EXPECT_TRUE(standIns.soundBank().isSetUp());
    std::vector<std::string> cues;
    for (const auto& cue : standIns.soundBank().getCues()) {
        cues.push_back(cue.first);
    }
    EXPECT_THAT(cues, ElementsAre("main", "se_slide"));
    EXPECT_NE(effect, 0);
    EXPECT_EQ(audio.getEffectState(effect), AudioEngine::PlayState::PLAYING);
    // Floats are logged with an f suffix and without trailing zeros, so 1.0f appears as 1f, and
    // booleans as words.
    EXPECT_THAT(loggedCalls("sound/CricketSoundManager"),
                ElementsAre("sound/CricketSoundManager.setup()",
                            "sound/CricketSoundManager.loadBank(\"res/sound/sound.ckb\")",
                            "sound/CricketSoundManager.preloadBGM(\"main\")",
                            "sound/CricketSoundManager.playSE(\"se_slide\", 1f, false)"));
}

// Runs without calling setup first, so loading a bank and playing from it do not depend on it.
TEST_F(SoundBankStandInTest, MusicLoopsAndFollowsPauseResumeStop)
{
    auto device = std::make_unique<SilentAudioDevice>();
    // Ownership moves to the engine in the next line, so this plain pointer is kept to drive the
    // device. It is valid only while the engine holds that device.
    SilentAudioDevice* output = device.get();
    ASSERT_TRUE(audio.setDevice(std::move(device)));
    JavaBridge::callStaticVoidMethod(SOUND, "loadBank", "(Ljava/lang/String;)V", "res/sound/sound.ckb");
    JavaBridge::callStaticVoidMethod(SOUND, "playBGM", "(Ljava/lang/String;F)V", "main", 0.0f);
    EXPECT_EQ(standIns.soundBank().getMusicCue(), "main");
    // Volume 0 is silence, not a stop: the music counts as playing and can be made audible later.
    EXPECT_EQ(audio.getBackgroundMusicState(), AudioEngine::PlayState::PLAYING);
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 0.0f);

    // Far past the half-second tone the music still plays: it loops. A one-shot effect ends.
    const int effect =
        JavaBridge::callStaticIntMethod(SOUND, "playSE", "(Ljava/lang/String;FZ)I", "se_slide", 1.0f, false);
    // Two seconds are four lengths of the 0.5 s tone, enough to end the effect and to need several
    // rounds of the music.
    output->advance(2.0);
    EXPECT_EQ(audio.getBackgroundMusicState(), AudioEngine::PlayState::PLAYING);
    EXPECT_EQ(audio.getEffectState(effect), AudioEngine::PlayState::STOPPED);
    // Changes the volume of the music already running, without starting the cue again.
    JavaBridge::callStaticVoidMethod(SOUND, "changePlayingBGMVolume", "(F)V", 1.0f);
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 1.0f);

    JavaBridge::callStaticVoidMethod(SOUND, "pauseBGM", "()V");
    EXPECT_EQ(audio.getBackgroundMusicState(), AudioEngine::PlayState::PAUSED);
    JavaBridge::callStaticVoidMethod(SOUND, "resumeBGM", "()V");
    EXPECT_EQ(audio.getBackgroundMusicState(), AudioEngine::PlayState::PLAYING);
    JavaBridge::callStaticVoidMethod(SOUND, "stopBGM", "()V");
    EXPECT_EQ(audio.getBackgroundMusicState(), AudioEngine::PlayState::STOPPED);
    // Stopping also forgets the cue, so the bank no longer names any music.
    EXPECT_EQ(standIns.soundBank().getMusicCue(), "");
}

TEST_F(SoundBankStandInTest, UnknownCuesPlayNothing)
{
    // Before the bank is loaded every cue is unknown.
    EXPECT_EQ(JavaBridge::callStaticIntMethod(SOUND, "playSE", "(Ljava/lang/String;FZ)I", "se_slide", 1.0f, false), 0);
    JavaBridge::callStaticVoidMethod(SOUND, "loadBank", "(Ljava/lang/String;)V", "res/sound/sound.ckb");
    // Three ways to be unknown: a name that is not in the file, a line without a file and a path
    // that leaves the resource root. Each gives 0, just like a bank that was never loaded.
    for (const char* cue : {"se_watercolor", "broken", "escape"}) {
        EXPECT_EQ(JavaBridge::callStaticIntMethod(SOUND, "playSE", "(Ljava/lang/String;FZ)I", cue, 1.0f, false), 0)
            << cue;
    }
    // playBGM returns nothing, so the failure can only be seen in the music state, which stays
    // STOPPED.
    JavaBridge::callStaticVoidMethod(SOUND, "playBGM", "(Ljava/lang/String;F)V", "missing", 1.0f);
    EXPECT_EQ(audio.getBackgroundMusicState(), AudioEngine::PlayState::STOPPED);
}

} // namespace
