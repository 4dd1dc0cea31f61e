#pragma once

#include "core/Uncopyable.h"

class AlertLayer;

// Shows at most one alert at a time; an alert asked for while another shows is dropped.
class AlertManager : public zf::core::Uncopyable {
public:
    static AlertManager* getInstance();

    // Adds the layer to the running scene and starts it, unless an alert is showing.
    void alert(AlertLayer* layer);
    void onAlertClosed() { showing = false; }
    bool isShowing() const { return showing; }

private:
    AlertManager() = default;

    bool showing = false;
};
