/*
 * Builds the web link of a stage from its id, and yields an empty string instead of a link when
 * the id fails the character check.
 */
#include "craft/play/CraftStageLink.h"

#include "app/ServiceEndpoints.h"

#include <algorithm>

namespace {
constexpr const char* STAGE_PATH = "/stage/#/?id=";

bool isSafeCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}
} // namespace

bool CraftStageLink::isSafeId(const std::string& stageId)
{
    // The empty test is needed because all_of is true for an empty range.
    return !stageId.empty() && std::all_of(stageId.begin(), stageId.end(), isSafeCharacter);
}

std::string CraftStageLink::url(const std::string& stageId)
{
    return isSafeId(stageId) ? ServiceEndpoints::siteBaseUrl() + STAGE_PATH + stageId : std::string();
}
