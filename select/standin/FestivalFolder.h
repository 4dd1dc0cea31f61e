#pragma once

#include "core/Uncopyable.h"
#include "platform/ui/MenuItem.h"
#include "select/standin/FestivalFolderType.h"
#include "select/standin/FestivalRemainDataObserver.h"

#include <string>

namespace platform {
class Label;
class Sprite;
} // namespace platform

// The festival folder button: the festival's icon above the time left to its end, which
// it keeps current from the festival countdown.
class FestivalFolder : public platform::MenuItem, public FestivalRemainDataObserver, private zf::core::Uncopyable {
public:
    static constexpr const char* DEFAULT_ICON = "festival_default_btn.png";
    static constexpr int SECONDS_PER_DAY = 86400;

    static FestivalFolder* create(FestivalRemainData* remain, festival::folder::Type type);
    ~FestivalFolder() override;

    festival::folder::Type getType() const { return _type; }
    void onRemainDataChanged(int festivalId, FestivalRemainData* remain) override;

    // "festival_folder_icon_<theme>.png" for a themed type whose frame is loaded, else the default.
    static std::string iconFrameName(festival::folder::Type type);
    // Whole days with the day unit from a day on, else a clock time.
    static std::string remainText(int secondsToEnd);
    platform::Label* getTimeLabel() const { return _timeLabel; }

private:
    FestivalFolder() = default;
    bool initWithRemainData(FestivalRemainData* remain, festival::folder::Type type);

    festival::folder::Type _type = festival::folder::CHRISTMAS;
    platform::Sprite* _icon = nullptr;
    platform::Label* _timeLabel = nullptr;
};
