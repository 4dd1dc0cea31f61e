/*
 * Hands out the craft topic and bucket settings as strings, each call making a fresh copy of the
 * build setting.
 */
#include "app/ServiceEndpoints.h"

#include "app/BuildSettings.h"


std::string ServiceEndpoints::craftTopicRegion() { return build_settings::CRAFT_TOPIC_REGION; }

std::string ServiceEndpoints::craftLogTopic() { return build_settings::CRAFT_LOG_TOPIC; }

std::string ServiceEndpoints::craftReportTopic() { return build_settings::CRAFT_REPORT_TOPIC; }

std::string ServiceEndpoints::craftImageBucket() { return build_settings::CRAFT_IMAGE_BUCKET; }
