/*
 * Samples a gradient by finding the keys around a time and blending between them. Colour and alpha
 * are looked up separately, so their keys need not share times.
 */
#include "platform/sky/gradient.h"

#include <cmath>

namespace pl {

namespace {

// The keys on either side of t; both point at the same key when t lies outside them or on one.
template <class Key>
void Bracket(const std::vector<Key>& keys, float t, const Key*& lo, const Key*& hi) {
    lo = hi = nullptr;
    for (const Key& k : keys) {
        // The strict comparison lets the first listed of several keys at one time win.
        if (k.time <= t && (!lo || k.time > lo->time)) lo = &k;
        if (k.time >= t && (!hi || k.time < hi->time)) hi = &k;
    }
    if (!lo) lo = hi;
    if (!hi) hi = lo;
}

template <class Key>
float Fraction(const Key* lo, const Key* hi, float t) {
    // Keys at 0.2 and 0.6 with t = 0.3 give 0.25; a single key gives 0 instead of dividing by
    // zero.
    return hi->time > lo->time ? (t - lo->time) / (hi->time - lo->time) : 0.0f;
}

}  // namespace

Color Gradient::Evaluate(float t) const {
    // NaN and both infinities read as 0.
    t = std::isfinite(t) ? Mathf::Clamp01(t) : 0.0f;
    Color out = Color::white();
    const GradientColorKey *clo, *chi;
    Bracket(colorKeys, t, clo, chi);
    if (clo) {
        // The alpha inside a colour key is ignored, which is why Solid puts c.a into alpha keys.
        Color c = Color::Lerp(clo->color, chi->color, Fraction(clo, chi, t));
        out.r = c.r;
        out.g = c.g;
        out.b = c.b;
    }
    const GradientAlphaKey *alo, *ahi;
    Bracket(alphaKeys, t, alo, ahi);
    out.a = alo ? Mathf::Lerp(alo->alpha, ahi->alpha, Fraction(alo, ahi, t)) : 1.0f;
    return out;
}

Gradient Gradient::Solid(const Color& c) {
    Gradient g;
    g.colorKeys = {{c, 0.0f}, {c, 1.0f}};
    g.alphaKeys = {{c.a, 0.0f}, {c.a, 1.0f}};
    return g;
}

}  // namespace pl
