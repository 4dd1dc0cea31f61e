/*
 * Puts the game's recording rules on top of the core recording bridge. The instance takes the
 * place of the core's manager, and initialize then hands over the service settings and turns
 * automatic recording off on deprecated devices. Automatic and manual starts both pass through
 * start(), which refuses while a recording runs and otherwise remembers the kind, so that the two
 * can be told apart later. The rest sends play metadata and picks a replay id from the stored
 * list.
 */
#include "service/video/EveryplayManager.h"

#include "app/common/UserDefaultUtil.h"
#include "core/DeviceUtils.h"
#include "core/RandEngine.h"
#include "core/StringUtils.h"
#include "platform/scene/Director.h"
#include "service/ServiceSettings.h"

#include <algorithm>
#include <array>

namespace {

constexpr unsigned int MAX_RECORDING_MINUTES = 10;
constexpr float THUMBNAIL_WIDTH = 504.0f;
constexpr float THUMBNAIL_INTERVAL = 0.75f;
const std::array<const char*, 2> UNSUPPORTED_MODELS {{"C5303", "HTL23"}};
const std::array<const char*, 1> DEPRECATED_MODELS {{"Nexus 10"}};
// Entries must be lower case, because the manufacturer is lowered before the comparison; model
// names are compared with their case kept.
const std::array<const char*, 1> DEPRECATED_MANUFACTURERS {{"samsung"}};

} // namespace

EveryplayManager* EveryplayManager::getInstance()
{
    // The initialiser runs once, on the first call, so the core's earlier manager is released a
    // single time and later calls only return the pointer.
    static EveryplayManager* instance = [] {
        auto* created = new EveryplayManager();
        if (zf::core::EveryplayManager::manager != nullptr) {
            zf::core::EveryplayManager::manager->release();
        }
        zf::core::EveryplayManager::manager = created;
        return created;
    }();
    return instance;
}

EveryplayManager::EveryplayManager()
    : autoRecordingEnabled(UserDefaultUtil::getBoolForKey(user_default::Key::RECORDING_ENABLED, true))
{
}

void EveryplayManager::initialize()
{
    const platform::Size window = platform::Director::getInstance()->getWinSize();
    setup(service_settings::VIDEO_CLIENT_ID, service_settings::VIDEO_CLIENT_SECRET,
          service_settings::VIDEO_REDIRECT_URI);
    setMaxRecordingMinutes(MAX_RECORDING_MINUTES);
    setThumbnailEnabled(true);
    // Scales the window's height by the same factor as its width: a window of 1136 by 640 gives
    // 640 / (1136 / 504), about 283.9, cut to 283. A width of 0 gives height 0 instead of a
    // division by zero.
    const int height = window.width > 0.0f ? static_cast<int>(window.height / (window.width / THUMBNAIL_WIDTH)) : 0;
    setThumbnailSize(static_cast<int>(THUMBNAIL_WIDTH), height);
    setThumbnailRotate(zf::core::video::Thumbnail::LANDSCAPE);
    setThumbnailInterval(THUMBNAIL_INTERVAL);
    if (isDeprecatedDevice()) {
        setAutoRecordingEnabled(false);
        // Stored as well as set, since the constructor reads this key at the next start.
        UserDefaultUtil::setBoolForKey(user_default::Key::RECORDING_ENABLED, false);
    }
}

bool EveryplayManager::isSupported()
{
    return zf::core::EveryplayManager::isSupported() && !isBlacklistDevice();
}

void EveryplayManager::startRecording(const std::function<void(bool)>& callback)
{
    zf::core::EveryplayManager::startRecording(callback);
}

bool EveryplayManager::isBlacklistDevice() const
{
    const std::string model = zf::core::DeviceUtils::getModel();
    // The whole model name must match, unlike the prefix test for deprecated devices. Comparing
    // with a std::string compares the text, not the pointers.
    return std::find(UNSUPPORTED_MODELS.begin(), UNSUPPORTED_MODELS.end(), model) != UNSUPPORTED_MODELS.end();
}

bool EveryplayManager::isDeprecatedDevice() const
{
    const std::string model = zf::core::DeviceUtils::getModel();
    const std::string maker = zf::core::StringUtils::tolower(zf::core::DeviceUtils::getManufacturer());
    const auto prefixOf = [](const std::string& text) {
        // The inner lambda refers to the caller's string, so model and maker have to be named
        // locals that live through both searches.
        return [&text](const char* entry) { return zf::core::StringUtils::hasPrefix(text, entry); };
    };
    return std::any_of(DEPRECATED_MODELS.begin(), DEPRECATED_MODELS.end(), prefixOf(model)) ||
        std::any_of(DEPRECATED_MANUFACTURERS.begin(), DEPRECATED_MANUFACTURERS.end(), prefixOf(maker));
}

bool EveryplayManager::isAutoRecording()
{
    // The kind is not reset when a recording stops, so it means something only together with
    // isRecording().
    return recordingKind == AUTOMATIC && isRecording();
}

bool EveryplayManager::isManualRecording()
{
    return recordingKind == MANUAL && isRecording();
}

void EveryplayManager::start(RecordingKind kind, const std::function<void(bool)>& callback)
{
    // Leaves before recordingKind is written, so a refused start does not relabel the running
    // recording.
    if (isRecording()) {
        if (callback) {
            callback(false);
        }
        return;
    }
    // Set before the start, so a callback that asks for the kind already sees the new one.
    recordingKind = kind;
    startRecording(callback);
}

void EveryplayManager::startAutoRecording(const std::function<void(bool)>& callback)
{
    start(AUTOMATIC, callback);
}

void EveryplayManager::startManualRecording(const std::function<void(bool)>& callback)
{
    // The wrapper sees both refusals, the one in start() and a false from the bridge. It clears
    // the mode before calling on, so the caller's callback finds it already ended.
    start(MANUAL, [this, callback](bool started) {
        if (!started) {
            manualRecordingEnabled = false;
        }
        if (callback) {
            callback(started);
        }
    });
}

void EveryplayManager::setStageNo(const std::string& stage)
{
    setMetadata({{"stage", stage}});
}

void EveryplayManager::setEventId(const std::string& eventId)
{
    setMetadata({{"event_id", eventId}});
}

void EveryplayManager::setFestival(int festivalId, const std::string& stage)
{
    // Both members go out in one object, the number as text: festival 4 and stage "2" give
    // "festival_id" "4" and "stage" "2".
    setMetadata({{"festival_id", std::to_string(festivalId)}, {"stage", stage}});
}

void EveryplayManager::setVideoTitle(const std::string& title)
{
    setMetadata({{"title", title}});
}

int EveryplayManager::getRandomReplayVideoId() const
{
    if (replayVideoIds.empty()) {
        return 0;
    }
    // The bounds are the first and last index, 0 and 2 for three ids. An empty list has to return
    // earlier, as its bounds would be 0 and -1.
    const int index = zf::core::RandEngine::SharedEngine.rand(0, static_cast<int>(replayVideoIds.size()) - 1);
    return replayVideoIds[static_cast<std::size_t>(index)];
}
