#pragma once

#include "app/popup/ClosablePopup.h"
#include "core/bridge/ShareContent.h"
#include "core/bridge/Social.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Node;
}

// The share-target chooser: a preview of what is shared beside (or, compact, above) the
// networks' buttons. Each button shares the content and reports its result when the
// player is back in the game, while the popup is still open; closing reports CLOSED.
class SharePopup : public ClosablePopup {
public:
    enum ShareResult : int {
        HANDED_OVER = 0,
        CANCELLED = 1,
        FAILED = 2,
        CLOSED = 3,
    };
    using ResultCallback = std::function<void(ShareResult result)>;

    struct Target {
        zf::core::Social::Type type;
        const char* frame;
    };
    static const std::vector<Target>& shareTargets();

    static constexpr float CARD_WIDTH = 920.0f;
    static constexpr float CARD_HEIGHT = 500.0f;
    static constexpr float BUTTON_COLUMN_WIDTH = 190.0f;
    // The side layout grows on a near-4:3 screen for a preview wider than this.
    static constexpr float LARGE_PREVIEW_WIDTH = 600.0f;

    // The side layout needs a preview; the compact one offers Twitter, Facebook and
    // Sina Weibo under an optional preview.
    static SharePopup* create(const zf::core::ShareContent& content, platform::Node* preview,
                              const ResultCallback& callback, bool compact);
    ~SharePopup() override;

    Popup::Type getType() const override { return Popup::SHARE; }
    void setTitle(const std::string& text);
    const zf::core::ShareContent& getContent() const { return content; }
    bool isLargeLayout() const { return largeLayout; }
    platform::Node* getPreview() const { return shownPreview; }
    // The target buttons, in the order they are laid out.
    const std::vector<platform::MenuItem*>& getShareButtons() const { return shareButtons; }

    void onTouchShareButton(platform::Ref* sender);
    void onTouchButton(platform::Ref* sender) override;

private:
    struct Layout {
        float margin;
        float lowered;
        float rowStep;
        float topOffset;
        float columnOffset;
    };

    SharePopup() = default;
    bool initWithContent(const zf::core::ShareContent& content, platform::Node* preview, const ResultCallback& callback,
                         bool compact);
    void layOutCompact(platform::Node* preview);
    bool layOutSide(platform::Node* preview);
    platform::MenuItem* createShareButton(const Target& target);

    zf::core::ShareContent content;
    ResultCallback callback;
    bool largeLayout = false;
    platform::Node* shownPreview = nullptr;
    std::vector<platform::MenuItem*> shareButtons;
    // Cleared when the popup goes: a share result that comes later is dropped.
    std::shared_ptr<ResultCallback> liveCallback;
};
