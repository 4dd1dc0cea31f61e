#pragma once

namespace ad {

// Where an interstitial may show: a retried play, a result screen.
enum Spot : int {
    PLAY = 0,
    RESULT = 1,
};

} // namespace ad
