/*
 * Plays scripted ads in place of the Java ad class: the constructor registers a handler for each
 * method name and signature, and the setters change what the handlers find at the next call.
 * Showing an ad sends its scripted length to the engine thread, then schedules the native
 * callback, with the end of the show run before it. The state is shared under _mutex, which the
 * handlers do not hold while they show an ad or schedule its answer.
 */
#include "platform/bridge/AdStandIn.h"

namespace platform {

AdStandIn::AdStandIn(const Context& context) : StandIn(context, "ad/AdManager")
{
    defineLogged("setupBanner", "(Ljava/lang/String;)V");
    defineLogged("preloadBanner", "()V");
    defineLogged("showBanner", "(I)V");
    defineLogged("hideBanner", "()V");
    defineLogged("setupInterstitial", "(Ljava/lang/String;)V");
    defineLogged("preloadInterstitial", "()V");
    define("canShowInterstitial", "()Z",
           [this](const JavaArguments&) { return JavaValue(snapshot(_mutex, _interstitialReady)); });
    define("showInterstitial", "()V", [this](const JavaArguments&) {
        // One copy serves both calls below, so the length shown and the delay of the answer agree
        // even if a setter runs in between.
        const ScriptedAnswer<int> scripted = snapshot(_mutex, _interstitialAnswer);
        show(false, scripted);
        answer("nativeCallbackInterstitialAd", scripted, intArguments, endShow());
        return JavaValue {};
    });
    defineLogged("setupVideo", "(Ljava/lang/String;Ljava/lang/String;)V");
    defineLogged("preloadVideo", "()V");
    define("canShowVideo", "()Z", [this](const JavaArguments&) { return JavaValue(snapshot(_mutex, _videoReady)); });
    define("showVideo", "()V", [this](const JavaArguments&) {
        const ScriptedAnswer<int> scripted = snapshot(_mutex, _videoAnswer);
        {
            std::lock_guard<std::mutex> lock(_mutex);
            // Set before the answer is scheduled: an answer due at once could otherwise clear the
            // flag first and leave it stuck at true.
            _videoPlaying = true;
        }
        show(true, scripted);
        const std::function<void(const int&)> ended = endShow();
        answer("nativeCallbackVideoAd", scripted, intArguments, std::function<void(const int&)>([this, ended](int) {
                   {
                       std::lock_guard<std::mutex> lock(_mutex);
                       _videoPlaying = false;
                   }
                   // endShow ignores its argument, so the 0 carries no meaning.
                   ended(0);
               }));
        return JavaValue {};
    });
    define("isVideoPlaying", "()Z", [this](const JavaArguments&) { return JavaValue(isVideoPlaying()); });
}

void AdStandIn::show(bool video, const ScriptedAnswer<int>& scripted) const
{
    // A length of -1 marks a script without a value; a script with a value and a delay of 5
    // seconds passes 5.
    showOnEngineThread(hooks().showAd, "showAd", video, scripted.value ? scripted.delaySeconds : -1.0f);
}

std::function<void(const int&)> AdStandIn::endShow() const
{
    return [this](const int&) { showOnEngineThread(hooks().endAd, "endAd"); };
}

void AdStandIn::setInterstitialReady(bool ready)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _interstitialReady = ready;
}

void AdStandIn::setInterstitialAnswer(const ScriptedAnswer<int>& answer)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _interstitialAnswer = answer;
}

void AdStandIn::setVideoReady(bool ready)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _videoReady = ready;
}

void AdStandIn::setVideoAnswer(const ScriptedAnswer<int>& answer)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _videoAnswer = answer;
}

bool AdStandIn::isVideoPlaying() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _videoPlaying;
}

} // namespace platform
