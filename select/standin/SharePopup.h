#pragma once

#include "app/ClosablePopup.h"
#include "core/bridge/ShareContent.h"

#include <functional>

namespace platform {
class Node;
}

// Offers the social networks to share one content, with a preview of its picture.
// The share services report through reportShareResult; the close button reports CLOSED
// before the popup closes.
class SharePopup : public ClosablePopup {
public:
    enum ShareResult : int {
        SUCCEEDED = 0,
        FAILED = 1,
        CANCELLED = 2,
        CLOSED = 3,
    };
    using ResultCallback = std::function<void(ShareResult result)>;
    static constexpr float CARD_WIDTH = 920.0f;
    static constexpr float CARD_HEIGHT = 500.0f;
    static constexpr float PREVIEW_MARGIN = 40.0f;
    static constexpr float TITLE_SPACE = 100.0f;

    // With layout false the preview stands at the left, scaled down to fit below the title.
    static SharePopup* create(const zf::core::ShareContent& content, platform::Node* preview,
                              const ResultCallback& callback, bool layout);

    Popup::Type getType() const override { return Popup::SHARE; }
    const zf::core::ShareContent& getContent() const { return _content; }
    platform::Node* getPreview() const { return _preview; }

    void reportShareResult(ShareResult result);
    void onTouchButton(platform::Ref* sender) override;

private:
    SharePopup() = default;
    bool initWithContent(const zf::core::ShareContent& content, platform::Node* preview,
                         const ResultCallback& callback, bool layout);
    void placePreviewAtLeft();

    zf::core::ShareContent _content;
    platform::Node* _preview = nullptr;
    ResultCallback _onResult;
};
