#pragma once

namespace platform {

// Timing curves for EaseAction, each mapping progress t in [0, 1] with 0 → 0 and 1 → 1.
enum class EaseCurve {
    QuadraticIn, // t²
    QuadraticOut, // −t(t − 2)
    CubicIn, // t³
    CubicOut, // (t − 1)³ + 1
    CubicInOut, // 4t³ up to 0.5, then mirrored
    QuarticOut, // 1 − (t − 1)⁴
    ExponentialOut, // 1 − 2^(−10t), exactly 1 at t = 1
    SineOut, // sin(tπ/2)
    ElasticOut, // decaying oscillation around 1, period 0.3
    BackOut, // overshoots by the factor 1.70158, then settles on 1
    BounceInOut, // bounces in the first half, mirrored in the second
};

// The curve's value at t; 0 and 1 map to themselves exactly.
float easeValue(EaseCurve curve, float t);

} // namespace platform
