#include "platform/action/Easing.h"

#include <cmath>
#include <numbers>

namespace quillmora::easing {

using std::numbers::pi;

double sineInOut(double t) {
    return (1 - std::cos(t * pi)) / 2;
}

double backIn(double t) {
    // Goes a tenth of the way too far.
    constexpr double pull = 1.70158;
    return t * t * ((pull + 1) * t - pull);
}

double backOut(double t) {
    return 1 - backIn(1 - t);
}

double bounceOut(double t) {
    // A fall and three bounces, each half as long and a quarter as high as the one before.
    const double time = t * 2.75;
    double peak = 0;
    double reach = 1;
    for (int bounce = 0; bounce < 3 && time > peak + reach; ++bounce) {
        peak += reach * 1.5;
        reach /= 2;
    }
    return 1 - reach * reach + (time - peak) * (time - peak);
}

double elasticOut(double t) {
    return t >= 1 ? 1 : 1 - std::exp2(-10 * t) * std::cos(t * 2 * pi / 0.3);
}

} // namespace quillmora::easing
