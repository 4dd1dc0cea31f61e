#pragma once

#include "app/common/AnalyticsEventType.h"
#include "app/common/AnalyticsScreenType.h"
#include "core/bridge/Social.h"

#include <string>

class Pen;

// The one way the game reports screens and events. The daily launch event goes to web
// analytics and the share events to cloud analytics; every other report is accepted and
// sends nothing.
class AnalyticsUtil {
public:
    static constexpr int LAUNCH_EVENT_INTERVAL = 86400;

    AnalyticsUtil() = delete;

    // Starts web analytics with the game's tracking id, then the cloud analytics.
    static void initializeSDK();
    static void sendScreen(analytics::screen::Type type, int value, const std::string& text);
    // At most one launch event a day: sent when the last one is more than a day old (or
    // none was sent), and its time is kept in the settings. The cloud analytics are set
    // up again either way.
    static void sendEvent(analytics::event::launch::Type type);
    static void sendEvent(analytics::event::share::Type type);
    // Only the image share (5) is sent.
    static void sendEvent(analytics::event::play::Type type);
    static void sendEvent(analytics::event::festival::Type type, int value, const std::string& text, bool flag);
    static void sendEvent(analytics::event::share::video::Type type);
    static void sendEvent(analytics::event::pen::Type type, const Pen& pen);
    static void sendEvent(analytics::event::ad::Type type, bool shown);
    static void sendEvent(analytics::event::notification::Type type, int shownCount);
    static void sendEvent(analytics::event::craft::play::Type type, const std::string& stageId);
    static void sendEvent(analytics::event::craft::builder::Type type, std::string stageId);
    static void sendEvent(zf::core::Social::Type type);

private:
    static void submit(analytics::event::Type category, const std::string& attribute);
};
