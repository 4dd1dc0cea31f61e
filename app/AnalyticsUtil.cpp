#include "app/AnalyticsUtil.h"

void AnalyticsUtil::sendScreen(analytics::screen::Type, int, const std::string&) {}
