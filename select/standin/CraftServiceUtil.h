#pragma once

#include "select/standin/CraftResponseStatus.h"
#include "ui/ToggleButton.h"

#include <functional>
#include <string>

// The like and favourite toggles' calls to the user-stage web service.
class CraftServiceUtil {
public:
    using Callback = std::function<void(craft::response::Status)>;

    CraftServiceUtil() = delete;

    // State FIRST likes the stage; SECOND sends nothing and never calls back.
    static void requestLikeAPI(toggle::state state, const std::string& stageId, Callback callback);
    // State FIRST adds a favourite, SECOND removes it, under the loading overlay; a
    // failure shows the network-error alert.
    static void requestFavAPI(toggle::state state, const std::string& stageId, Callback callback);
};
