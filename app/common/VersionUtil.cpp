/*
 * Compares a dotted version string with the installed one, number by number from the left. The
 * first differing pair of parts settles the order, and the installed check is built on that
 * result.
 */
#include "app/common/VersionUtil.h"

#include "core/ApplicationUtils.h"
#include "core/StringUtils.h"

#include <cstdlib>

namespace {

long versionPart(const std::string& text)
{
    return std::strtol(text.c_str(), nullptr, 10);
}

} // namespace

int VersionUtil::getComparedOrder(const std::string& version)
{
    if (version.empty()) {
        return NOT_COMPARED;
    }
    const auto installed = zf::core::StringUtils::split(zf::core::ApplicationUtils::getCurrentExternalVersion(), ".");
    const auto given = zf::core::StringUtils::split(version, ".");
    int order = NOT_COMPARED;
    // Extra parts of the longer version are ignored: installed 1.2.3 against given 1.2 compares 1
    // and 2, then ends as SAME.
    for (std::size_t i = 0; i < installed.size() && i < given.size(); ++i) {
        const long installedPart = versionPart(installed[i]);
        const long givenPart = versionPart(given[i]);
        if (installedPart < givenPart) {
            return GIVEN_NEWER;
        }
        if (installedPart > givenPart) {
            return INSTALLED_NEWER;
        }
        order = SAME;
    }
    return order;
}

bool VersionUtil::isVersionInstalled(const std::string& version)
{
    const int order = getComparedOrder(version);
    // An empty version gives NOT_COMPARED and so counts as not installed.
    return order == INSTALLED_NEWER || order == SAME;
}
