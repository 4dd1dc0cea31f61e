#pragma once

#include "app/popup/AlertLayer.h"

// The alert of a failed request: a grey network mark above a short text.
class NetworkErrorAlertLayer : public AlertLayer {
public:
    static NetworkErrorAlertLayer* create();

    bool init() override;

private:
    NetworkErrorAlertLayer() = default;
};
