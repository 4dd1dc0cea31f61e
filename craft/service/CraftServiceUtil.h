#pragma once

#include "craft/service/CraftResponseStatus.h"
#include "ui/menu/ToggleButton.h"

#include <functional>
#include <string>

// What the like and favourite toggles of a user-made stage send.
class CraftServiceUtil {
public:
    using Callback = std::function<void(craft::response::Status)>;

    CraftServiceUtil() = delete;

    // Likes the stage for state FIRST; SECOND sends nothing and never calls back (a like
    // is never taken back). The callback hears DONE, or ERROR for an answer with a status.
    static void requestLikeAPI(toggle::state state, const std::string& stageId, Callback callback);
    // Adds (FIRST) or removes (SECOND) a favourite under the loading overlay; the callback
    // hears the answer's status. Status 2 opens the stage-not-exist popup, 1 the
    // network-error alert.
    static void requestFavAPI(toggle::state state, const std::string& stageId, Callback callback);
};
