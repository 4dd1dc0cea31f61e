#include "platform/bridge/JavaStandIns.h"

#include "platform/bridge/StageLinkReceiver.h"

namespace platform {

namespace {

constexpr const char* STRING_VOID = "(Ljava/lang/String;)V";

} // namespace

// Three classes need no behaviour of their own and are given as plain tables of method name and
// signature.
JavaStandIns::JavaStandIns(AudioEngine* audio)
    : _answers(_registry), _gameServices({_registry, _answers, _hooks}), _ads({_registry, _answers, _hooks}),
      _network({_registry, _answers, _hooks}), _social({_registry, _answers, _hooks}),
      _video({_registry, _answers, _hooks}), _imagePicker({_registry, _answers, _hooks}),
      _notifications({_registry, _answers, _hooks}), _objectStorage({_registry, _answers, _hooks}),
      _pushTopics({_registry, _answers, _hooks}), _device({_registry, _answers, _hooks}),
      _application({_registry, _answers, _hooks}), _soundBank({_registry, _answers, _hooks}, audio),
      _cloudConfiguration({_registry, _answers, _hooks}, "aws/AWSCoreManager", {{"configure", STRING_VOID}}),
      _cloudAnalytics({_registry, _answers, _hooks}, "aws/AWSAnalyticsManager",
                      {{"setUp", "(Ljava/lang/String;Ljava/lang/String;)V"},
                       {"recordEvent",
                        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                        "Ljava/lang/String;)V"}}),
      _webAnalytics({_registry, _answers, _hooks}, "util/AnalyticsUtils",
                    {{"initializeSDK", STRING_VOID},
                     {"sendScreen", STRING_VOID},
                     {"sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V"}})
{
}

JavaStandIns::~JavaStandIns()
{
    // Answers still on their way must not reach stand-ins that are going away.
    _registry.waitForJavaThread();
    // Clears the bridge only if this registry is still the installed one, so a back end installed
    // later stays in place.
    if (JavaBridge::getInstance() == &_registry) {
        JavaBridge::setInstance(nullptr);
    }
}

void JavaStandIns::install()
{
    JavaBridge::setInstance(&_registry);
}

void JavaStandIns::openStageLink(const std::string& stageId)
{
    // stageId is captured by value because the work runs after this call may have returned.
    _registry.postToJavaThread([stageId] {
        Java_jp_co_zofarin_plinkora_url_scheme_UrlSchemeManager_setCraftStageId(nullptr, nullptr, stageId.c_str());
    });
}

} // namespace platform
