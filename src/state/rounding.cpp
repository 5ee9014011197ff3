// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/rounding.h"

#include <cmath>
#include <limits>

namespace script {

double Round(double v)
{
    // The result depends on the current floating-point rounding mode.
    return std::nearbyint(v);  // the default rounding mode sends halves to even
}

double Round(double v, int decimals)
{
    static const double powers[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    // The table covers 0 to 6 decimals, and std::pow handles the others, negative ones included;
    // Round(313.25, 1) scales to 3132.5, goes to the even 3132 and gives 313.2.
    const double scale = decimals >= 0 && decimals < 7 ? powers[decimals] : std::pow(10.0, decimals);
    return std::nearbyint(v * scale) / scale;
}

template <class T>
static T saturate(double v)
{
    const double r = std::nearbyint(v);
    // NaN maps to 0, and values beyond the type's range clamp to its limits; for example,
    // CInt(40000) gives 32767.
    if (std::isnan(r)) return 0;
    if (r >= double(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    if (r <= double(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    return T(r);
}

int16_t CInt(double v) { return saturate<int16_t>(v); }
int32_t CLng(double v) { return saturate<int32_t>(v); }

// The addition is done in double, so it cannot wrap before clamping; AddSat(32760, 10) gives
// 32767.
int16_t AddSat(int16_t counter, int delta) { return saturate<int16_t>(double(counter) + delta); }

}  // namespace script
