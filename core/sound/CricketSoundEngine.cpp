/*
 * Forwards playback calls to static methods of one Java class and keeps no sound state here beyond
 * the engine kind. Constructing an engine calls the Java side's setup and destroying it calls
 * destroy, so the object's life brackets the other calls. As the Java methods are static, two
 * engines alive together would share one Java side, and the first to go would call destroy for
 * both.
 */
#include "core/sound/CricketSoundEngine.h"

#include "core/JNIUtils.h"
#include "core/sound/SoundManagerAndroid.h"

#include <new>

namespace zf {
namespace core {

namespace {

constexpr const char* CLASS_NAME = SoundManagerAndroid::CLASS_NAME;

} // namespace

CricketSoundEngine* CricketSoundEngine::create()
{
    auto* engine = new (std::nothrow) CricketSoundEngine();
    return platform::autoreleaseIfInitialized(engine, engine != nullptr && engine->init());
}

CricketSoundEngine::CricketSoundEngine()
{
    // Runs before init, so the destructor's destroy has a setup to match even when init reports
    // failure.
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "setup");
}

CricketSoundEngine::~CricketSoundEngine()
{
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "destroy");
}

bool CricketSoundEngine::init()
{
    return initWithType(Type::CRICKET);
}

void CricketSoundEngine::loadBank(const std::string& path)
{
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "loadBank", path);
}

void CricketSoundEngine::unloadBank() {}

void CricketSoundEngine::stash() {}

void CricketSoundEngine::restore() {}

void CricketSoundEngine::preloadBGM(const std::string& path)
{
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "preloadBGM", path);
}

void CricketSoundEngine::unloadBGM(const std::string& path)
{
    // The Java side's method is spelt so.
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "unloardBGM", path);
}

// SoundManager still counts the load, and its playSE refuses a name without that count.
void CricketSoundEngine::preloadSE(const std::string&) {}

void CricketSoundEngine::unloadSE(const std::string&) {}

void CricketSoundEngine::playBGM(const std::string& path, float volume)
{
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "playBGM", path, volume);
}

void CricketSoundEngine::pauseBGM()
{
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "pauseBGM");
}

void CricketSoundEngine::resumeBGM()
{
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "resumeBGM");
}

void CricketSoundEngine::stopBGM()
{
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "stopBGM");
}

void CricketSoundEngine::changePlayingBGMVolume(float volume)
{
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "changePlayingBGMVolume", volume);
}

unsigned int CricketSoundEngine::playSE(const std::string& path, float volume, bool loop)
{
    const int id = JNIUtils::callStaticIntMethod(CLASS_NAME, "playSE", path, volume, loop);
    // The cast keeps the bits and the calls below cast back, so a Java id of -1 is held as
    // 4294967295 and reaches the Java stopSE as -1 again.
    return static_cast<unsigned int>(id);
}

void CricketSoundEngine::pauseSE(unsigned int id)
{
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "pauseSE", static_cast<int>(id));
}

void CricketSoundEngine::resumeSE(unsigned int id)
{
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "resumeSE", static_cast<int>(id));
}

void CricketSoundEngine::stopSE(unsigned int id)
{
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "stopSE", static_cast<int>(id));
}

} // namespace core
} // namespace zf
