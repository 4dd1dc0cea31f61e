#pragma once

#include "core/bridge/ShareContent.h"
#include "service/share/SharePopup.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class Category;
namespace platform {
class Node;
}

// The game's shares: every share button opens the share popup through share(), which
// counts successful shares; and the flows of sharing a user-made stage and of the pen
// categories given for a share.
class ShareUtil {
public:
    static constexpr const char* SHARE_HASHTAG = "Plinkora";
    static constexpr const char* SHARE_STAGE_HASHTAG_FORMAT = "Plinkora_s%d";
    static constexpr const char* SHARE_BUILDER_HASHTAG = "Plinkora_Builder";
    // The game's web site: scheme and host, no trailing "/".
    static const std::string SHARE_SITE_URL;
    // The site followed by "/stage/#/?id=%s".
    static const std::string SHARE_STAGE_URL_FORMAT;

    ShareUtil() = delete;

    static const std::vector<int>& rewardShareCategories();
    static const std::map<int, std::vector<int>>& festivalShareCategories();
    // The link of a user-made stage; empty for an id that is not 1 to 64 letters,
    // digits, "-" or "_".
    static std::string stageUrl(const std::string& stageId);

    // Opens the share popup. A share that came back counts one "share_count" and may
    // unlock a pen category before the callback hears it. A title that is not empty
    // replaces the popup's.
    // False when the popup could not be made.
    static bool share(const zf::core::ShareContent& content, platform::Node* preview,
                      const SharePopup::ResultCallback& callback, bool compact, const std::string& title = "");
    static void showCraftStageSharePopup(const std::string& userId, const std::string& stageId,
                                         const std::string& stageJson);
    // At most once a day, after 16 cleared stages, while a reward category is not owned.
    static bool showRewardSharePopupIfNeeded();
    static bool showFestivalSharePopupIfNeeded(int festivalId);
    static bool isRewardSharePenCategory(const Category& category);

private:
    static void sharePenGet(int category, const std::string& text);
    // The first category of a shuffled copy that the player does not own; 0 when none.
    static int pickNotOwned(std::vector<int> categories);
};
