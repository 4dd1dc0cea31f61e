/*
 * Computes easing curves as stateless functions of t; easeValue settles the two ends first, then
 * picks the formula.
 */
#include "platform/scene/actions/EaseCurve.h"

#include <cmath>

namespace platform {
namespace {

constexpr float PI = 3.14159265358979323846f;
constexpr float ELASTIC_PERIOD = 0.3f;
constexpr float BACK_OVERSHOOT = 1.70158f;

// Four parabolic bounces rising to 1, the last one ending there.
float bounceOut(float t)
{
    // This is 2.75², so the first arc reaches 1 at t = 1 / 2.75; each later arc's offset makes it
    // start from 1 there too.
    constexpr float scale = 7.5625f;
    constexpr float span = 2.75f;
    if (t < 1.0f / span) {
        return scale * t * t;
    }
    if (t < 2.0f / span) {
        t -= 1.5f / span;
        return scale * t * t + 0.75f;
    }
    if (t < 2.5f / span) {
        t -= 2.25f / span;
        return scale * t * t + 0.9375f;
    }
    t -= 2.625f / span;
    return scale * t * t + 0.984375f;
}

} // namespace

float easeValue(EaseCurve curve, float t)
{
    // Not every formula hits its end: ExponentialOut at t = 1 would give 1 − 2^(−10), about 0.999.
    if (t == 0.0f || t == 1.0f) {
        return t;
    }
    switch (curve) {
    case EaseCurve::QuadraticIn:
        return t * t;
    case EaseCurve::QuadraticOut:
        return -t * (t - 2.0f);
    case EaseCurve::CubicIn:
        return t * t * t;
    case EaseCurve::CubicOut: {
        float u = t - 1.0f;
        return u * u * u + 1.0f;
    }
    case EaseCurve::CubicInOut: {
        float u = t * 2.0f;
        if (u < 1.0f) {
            return 0.5f * u * u * u;
        }
        // At t = 0.75, u goes from 1.5 to −0.5, giving 0.5 · (−0.125 + 2) = 0.9375.
        u -= 2.0f;
        return 0.5f * (u * u * u + 2.0f);
    }
    case EaseCurve::QuarticOut: {
        float u = t - 1.0f;
        return 1.0f - u * u * u * u;
    }
    case EaseCurve::ExponentialOut:
        return 1.0f - std::pow(2.0f, -10.0f * t);
    case EaseCurve::SineOut:
        return std::sin(t * PI / 2.0f);
    case EaseCurve::ElasticOut: {
        // A quarter period puts the sine at −1 for t = 0, so the curve sets out from 0.
        float shift = ELASTIC_PERIOD / 4.0f;
        return std::pow(2.0f, -10.0f * t) * std::sin((t - shift) * 2.0f * PI / ELASTIC_PERIOD) + 1.0f;
    }
    case EaseCurve::BackOut: {
        float u = t - 1.0f;
        // At t = 0.5 this is already about 1.088, past the end value.
        return u * u * ((BACK_OVERSHOOT + 1.0f) * u + BACK_OVERSHOOT) + 1.0f;
    }
    case EaseCurve::BounceInOut:
        if (t < 0.5f) {
            // At t = 0.25, bounceOut(0.5) is 0.765625, so the result is about 0.117.
            return (1.0f - bounceOut(1.0f - t * 2.0f)) * 0.5f;
        }
        return bounceOut(t * 2.0f - 1.0f) * 0.5f + 0.5f;
    }
    return t;
}

} // namespace platform
