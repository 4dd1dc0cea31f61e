#pragma once

#include "ui/table/PlinkoraTableViewCell.h"

#include <functional>

class PresentData;
class RoundButton;

namespace platform {
class Ref;
}

// One row of the present box: icon, text and a receive button.
class PresentTableViewCell : public PlinkoraTableViewCell {
public:
    using Callback = std::function<void(PresentTableViewCell* cell, PresentData* present)>;

    static constexpr float ROW_HEIGHT = 100.0f;

    // A free cell of the table rebuilt, or a new one; null when it cannot be built.
    static PresentTableViewCell* create(platform::TableView* table, std::ptrdiff_t index, PresentData* present,
                                        const Callback& onReceive);
    ~PresentTableViewCell() override;

    void createSubviews(platform::TableView* table, std::ptrdiff_t index, PresentData* present,
                        const Callback& onReceive);
    void onTouchReceiveButton(platform::Ref* sender);
    void onExit() override;

    PresentData* getPresent() const { return _present; }
    RoundButton* getReceiveButton() const { return _receiveButton; }

private:
    PresentTableViewCell() = default;

    PresentData* _present = nullptr;
    Callback _onReceive;
    RoundButton* _receiveButton = nullptr;
};
