#pragma once

#include "core/Uncopyable.h"
#include "festival/data/FestivalFolderType.h"
#include "festival/data/FestivalRemainDataObserver.h"
#include "platform/ui/MenuItem.h"

#include <cstdint>
#include <string>

namespace platform {
class Label;
}

// The hub's button into a running festival: the festival's themed icon above the time
// left until it ends, kept current from the festival countdown. It never opens anything
// itself; the owner gives it its touch callback.
class FestivalFolder : public platform::MenuItem, private zf::core::Uncopyable, public FestivalRemainDataObserver {
public:
    static constexpr const char* DEFAULT_ICON = "festival_default_btn.png";
    static constexpr const char* THEMED_ICON = "festival_folder_icon_%s.png";
    static constexpr std::int64_t SECONDS_PER_DAY = 86400;
    static constexpr float FONT_SIZE = 25.0f;
    static constexpr float HIGHLIGHT_SCALE = 1.1f;
    static constexpr float HIGHLIGHT_SECONDS = 0.05f;

    static FestivalFolder* create(FestivalRemainData* remain, festival::folder::Type theme);
    ~FestivalFolder() override;

    festival::folder::Type getType() const { return _theme; }
    void setType(festival::folder::Type theme) { _theme = theme; }
    void updateLabel(std::int64_t seconds);
    platform::Label* getTimeLabel() const { return _timeLabel; }
    // Whole days with the day unit from a day on, else hh:mm:ss; 00:00:00 below 0.
    static std::string getRestTimeString(std::int64_t seconds);
    // The themed icon's frame when it is loaded, else the default button's.
    static std::string iconFrameName(festival::folder::Type theme);

    void selected() override;
    void unselected() override;
    void onRemainDataChanged(int festivalId, FestivalRemainData* remain) override;

private:
    FestivalFolder();
    bool initWithRemainData(FestivalRemainData* remain, festival::folder::Type theme);

    festival::folder::Type _theme = festival::folder::NONE;
    platform::Label* _timeLabel = nullptr;
};
