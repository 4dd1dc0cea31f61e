#pragma once

#include "select/standin/SimplePopup.h"

#include <functional>

// Tells how many story stages must be cleared before other folders open. Its close
// button and the back key report to the opener, who closes it.
class BasicFolderLockedPopup : public SimplePopup<Popup::BASIC_FOLDER_LOCKED> {
public:
    using CloseCallback = std::function<void(BasicFolderLockedPopup* popup)>;
    static constexpr const char* PICTURE = "folder_lock.png";

    static BasicFolderLockedPopup* create(int count, const CloseCallback& callback);

    // The localised condition with the count in place of "%d".
    static std::string conditionText(int count);

    void onTouchButton(platform::Ref* sender) override;

private:
    BasicFolderLockedPopup() = default;
    bool initWithCount(int count, const CloseCallback& callback);

    CloseCallback _onClose;
};
