#include "calc/curve_analysis.h"

#include "calc/golden_section.h"

#include "core/constants.h"
#include "document/curve_description.h"
#include "document/function_record.h"
#include "expr/program.h"

#include <boost/math/tools/minima.hpp>
#include <boost/math/tools/toms748_solve.hpp>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <numeric>
#include <tuple>

namespace calc {

namespace {

// A crossing is a zero when, between the two closest doubles around it, f is smaller than
// this share of its values at the samples that showed it (and f is continuous between two
// samples when its change between neighbouring doubles is below this share of its change
// between them); a jump keeps its height there and a pole grows.
constexpr double kJumpShare = 1e-2;
// A peak whose refined value rises beyond its samples by more than this many times the
// samples' own drop is the flank of a pole.
constexpr double kPeakRise = 4;
// Values at the neighbouring doubles vary this many times more than rounding noise before
// an extremum's value stops counting as zero.
constexpr double kNoiseFactor = 8;

constexpr int kBrentBits = std::numeric_limits<double>::digits / 2;
// Brent's method stops within about 5 * 2^(1 - kBrentBits) of its bracket: the polishing
// and the probes around the point it found look a little further out.
const double kProbeShare = 8 * std::ldexp(1.0, 1 - kBrentBits);
constexpr int kPolishSteps = 100;
// The balance points of an extremum are taken 1/8 and 1/4 of a sample step away from it
// (its bracket is two steps wide), close enough for the curve's Taylor expansion.
constexpr double kBalanceDivisor = 16;
// A shorter number may replace the balanced centre within its distance from the searched
// point, but never further than this share of the balance distance.
constexpr double kShortShare = 1e-8;
constexpr std::uintmax_t kBrentIterations = 100;
constexpr std::uintmax_t kToms748Iterations = 64;
// Bisecting the ordered bit patterns of two doubles reaches neighbours within 64 steps.
constexpr int kBisections = 66;

bool isDefined(double value) {
    return value != UndefinedValue && std::isfinite(value);
}

// f at x, with anything that is not a finite number (an overflow of f - g) undefined.
double valueAt(const Function& f, double x) {
    const double value = f(x);
    return isDefined(value) ? value : UndefinedValue;
}

bool oppositeSigns(double a, double b) {
    return a != 0 && b != 0 && (a < 0) != (b < 0);
}

// Doubles as integers in the same order, so that bisection on them halves the number of
// doubles in between (and both zeros map to 0).
std::int64_t orderedKey(double x) {
    const auto bits = std::bit_cast<std::int64_t>(x);
    return bits < 0 ? std::numeric_limits<std::int64_t>::min() - bits : bits;
}

double fromOrderedKey(std::int64_t key) {
    return std::bit_cast<double>(key < 0 ? std::numeric_limits<std::int64_t>::min() - key : key);
}

// The number with the fewest significant digits in [low, high]. Where a zero or an
// extremum is only known to lie in a small interval, the short number there (0, 1.5) is
// the one the user means.
double shortestIn(double low, double high) {
    if (low <= 0 && 0 <= high) return 0;
    if (!(low < high)) return low;
    // From the power of ten above the width down: the second step has a multiple inside.
    double unit = std::pow(10.0, std::ceil(std::log10(high - low)));
    for (int step = 0; step < 3; ++step, unit /= 10) {
        const double candidate = std::ceil(low / unit) * unit;
        if (candidate >= low && candidate <= high) return candidate;
    }
    return low;
}

struct Samples {
    std::vector<double> x;
    std::vector<double> y;  // UndefinedValue where f is undefined
    std::size_t size() const { return x.size(); }
    bool defined(std::size_t i) const { return y[i] != UndefinedValue; }
};

Samples sampleRange(const Function& f, double xMin, double xMax, int samples) {
    const int intervals = std::clamp(samples, MinimumSamples, MaximumSamples);
    Samples s;
    s.x.resize(std::size_t(intervals) + 1);
    s.y.resize(s.x.size());
    for (int i = 0; i <= intervals; ++i) {
        // lerp neither overflows on the widest range nor misses the ends.
        s.x[i] = std::lerp(xMin, xMax, double(i) / intervals);
        s.y[i] = valueAt(f, s.x[i]);
    }
    return s;
}

// The largest defined magnitude among the samples next to a zero sample.
double neighbourScale(const Samples& s, std::size_t i) {
    double scale = 0;
    if (i > 0 && s.defined(i - 1)) scale = std::fabs(s.y[i - 1]);
    if (i + 1 < s.size() && s.defined(i + 1)) scale = std::max(scale, std::fabs(s.y[i + 1]));
    return scale;
}

// An exact zero at c is a zero of the curve when f, where defined, is small at the doubles
// on either side of it (a jump through 0, as sgn has, is not).
bool continuousZeroAt(const Function& f, double c, double scale) {
    const double limit = kJumpShare * scale;
    bool seen = false;
    for (const double side : {-HUGE_VAL, HUGE_VAL}) {
        const double value = valueAt(f, std::nextafter(c, side));
        if (!isDefined(value)) continue;
        if (std::fabs(value) > limit) return false;
        seen = true;
    }
    return seen;
}

// The zero between a and b, where fa and fb have opposite signs, down to neighbouring
// doubles; nothing when f is not continuous there.
std::optional<double> refineCrossing(const Function& f, double a, double b, double fa, double fb) {
    const double scale = std::max(std::fabs(fa), std::fabs(fb));
    // An undefined point is handed to the solver as a zero, which ends its search at once;
    // the bisection below then finds the gap.
    const auto solverValue = [&f](double x) {
        const double value = valueAt(f, x);
        return value == UndefinedValue ? 0.0 : value;
    };
    std::uintmax_t iterations = kToms748Iterations;
    const auto [left, right] = boost::math::tools::toms748_solve(
        solverValue, a, b, fa, fb, boost::math::tools::eps_tolerance<double>(), iterations);

    double lo = left, hi = right;
    double flo = valueAt(f, lo), fhi = valueAt(f, hi);
    for (int step = 0; step < kBisections; ++step) {
        if (!isDefined(flo) || !isDefined(fhi)) return std::nullopt;
        if (flo == 0 || fhi == 0) {
            const double zero = flo == 0 ? lo : hi;
            if (!continuousZeroAt(f, zero, scale)) return std::nullopt;
            // f may vanish on a whole stretch (x^3 underflows near 0).
            const double shortest = shortestIn(a, b);
            return valueAt(f, shortest) == 0 && continuousZeroAt(f, shortest, scale) ? shortest
                                                                                     : zero;
        }
        if (!oppositeSigns(flo, fhi)) return std::nullopt;
        const std::int64_t loKey = orderedKey(lo);
        const std::int64_t middleKey = std::midpoint(loKey, orderedKey(hi));
        if (middleKey == loKey) break;
        const double middle = fromOrderedKey(middleKey);
        const double fm = valueAt(f, middle);
        if (fm != UndefinedValue && !oppositeSigns(flo, fm) && fm != 0) {
            lo = middle;
            flo = fm;
        } else {
            hi = middle;
            fhi = fm;
        }
    }
    if (!isDefined(flo) || !isDefined(fhi)) return std::nullopt;
    if (std::max(std::fabs(flo), std::fabs(fhi)) > kJumpShare * scale) return std::nullopt;
    const double nearer = std::fabs(flo) <= std::fabs(fhi) ? lo : hi;
    const double shortest = shortestIn(lo, hi);
    return std::fabs(valueAt(f, shortest)) <= std::fabs(valueAt(f, nearer)) ? shortest : nearer;
}

// A run of equal samples (at most two: a longer one is a flat stretch) with lower samples
// on both sides (a maximum) or higher ones (a minimum).
struct Peak {
    std::size_t before = 0, first = 0, last = 0, after = 0;
    bool maximum = false;
};

std::vector<Peak> findPeaks(const Samples& s) {
    std::vector<Peak> peaks;
    std::size_t i = 0;
    while (i < s.size()) {
        if (!s.defined(i)) {
            ++i;
            continue;
        }
        std::size_t last = i;
        while (last + 1 < s.size() && s.y[last + 1] == s.y[i])
            ++last;
        if (i > 0 && last + 1 < s.size() && last - i < 2 && s.defined(i - 1) &&
            s.defined(last + 1)) {
            const double left = s.y[i - 1], right = s.y[last + 1], value = s.y[i];
            if (value > left && value > right) peaks.push_back({i - 1, i, last, last + 1, true});
            if (value < left && value < right) peaks.push_back({i - 1, i, last, last + 1, false});
        }
        i = last + 1;
    }
    return peaks;
}

// A refined extremum with what the zero test needs: its samples, how much f changes
// within the method's precision around it, and the rounding noise of f there.
struct RefinedPeak {
    Extremum extremum;
    Peak peak;
    double change = 0;
    double noise = 0;
};

// A removable hole (sin[x]/x at 0) leaves no trace in the values around it; such holes sit
// at short decimals, so the shortest one within the distance is tried.
bool holeNear(const Function& f, double x, double distance) {
    if (!(distance > 0)) return false;
    const double unit = std::pow(10.0, std::floor(std::log10(distance)));
    const double snapped = std::round(x / unit) * unit;
    return std::fabs(snapped - x) <= distance && valueAt(f, snapped) == UndefinedValue;
}

// Whether f is continuous on [a, b] as far as doubles can show: following the half where
// f changes more down to neighbouring doubles, a jump keeps its height (and a pole grows)
// while a continuous f levels off.
bool continuousBetween(const Function& f, double a, double b, double fa, double fb) {
    double largest = std::fabs(fb - fa);
    for (int step = 0; step < kBisections; ++step) {
        const std::int64_t aKey = orderedKey(a);
        const std::int64_t middleKey = std::midpoint(aKey, orderedKey(b));
        if (middleKey == aKey) break;
        const double middle = fromOrderedKey(middleKey);
        const double fm = valueAt(f, middle);
        if (fm == UndefinedValue) return false;
        if (std::fabs(fm - fa) >= std::fabs(fb - fm)) {
            b = middle;
            fb = fm;
        } else {
            a = middle;
            fa = fm;
        }
        largest = std::max(largest, std::fabs(fb - fa));
    }
    return std::fabs(fb - fa) <= kJumpShare * largest;
}

// The rounding noise of f at x: how far its values at the neighbouring doubles differ.
double noiseAt(const Function& f, double x, double value) {
    double noise = 0;
    for (const double side : {-HUGE_VAL, HUGE_VAL}) {
        const double next = valueAt(f, std::nextafter(x, side));
        if (isDefined(next)) noise = std::max(noise, std::fabs(next - value));
    }
    return noise;
}

// The point near x where f(t - s) = f(t + s).
std::optional<double> balancePoint(const Function& f, double x, double s) {
    bool undefined = false;
    const auto difference = [&](double t) {
        const double right = valueAt(f, t + s), left = valueAt(f, t - s);
        if (right == UndefinedValue || left == UndefinedValue) undefined = true;
        return undefined ? 0.0 : right - left;
    };
    const double low = x - s / 2, high = x + s / 2;
    const double atLow = difference(low), atHigh = difference(high);
    if (undefined || !oppositeSigns(atLow, atHigh)) return std::nullopt;
    std::uintmax_t iterations = kToms748Iterations;
    const auto [left, right] =
        boost::math::tools::toms748_solve(difference, low, high, atLow, atHigh,
                                          boost::math::tools::eps_tolerance<double>(), iterations);
    if (undefined) return std::nullopt;
    return left + (right - left) / 2;
}

// The centre of a smooth extremum near x. Values close to it differ by less than rounding
// over about 1e-8, which is as close as comparing them gets; the point where f is equal at
// the same distance s on both sides lies only O(s^2) from the centre, and rounding moves it
// by about noise / (f'' s). Two such points (s and 2s) extrapolate the s^2 away.
std::optional<double> smoothCentre(const Function& f, double x, double s) {
    const auto near = balancePoint(f, x, s);
    const auto far = balancePoint(f, x, 2 * s);
    if (!near || !far) return std::nullopt;
    return (4 * *near - *far) / 3;
}

std::optional<RefinedPeak> refinePeak(const Function& f, const Samples& s, const Peak& peak) {
    const double a = s.x[peak.before], b = s.x[peak.after];
    const double sampled = s.y[peak.first];
    if (!continuousBetween(f, a, s.x[peak.first], s.y[peak.before], sampled) ||
        !continuousBetween(f, s.x[peak.last], b, sampled, s.y[peak.after]))
        return std::nullopt;

    const double sign = peak.maximum ? -1 : 1;
    const auto objective = [&](double x) {
        const double value = valueAt(f, x);
        return value == UndefinedValue ? std::numeric_limits<double>::max() : sign * value;
    };
    // Searching over [0, 1] makes the method's tolerance relative to the bracket, however
    // narrow it is or far from 0 it lies.
    std::uintmax_t iterations = kBrentIterations;
    const auto found = boost::math::tools::brent_find_minima(
        [&](double t) { return objective(std::lerp(a, b, t)); }, 0.0, 1.0, kBrentBits, iterations);
    double x = std::lerp(a, b, found.first);
    if (!(objective(x) <= sign * sampled)) x = s.x[peak.first];
    const double probe = kProbeShare * (b - a);
    // Brent's method stops at about 1e-8 of its bracket, while a corner (abs[x]) can be
    // located to the last bit.
    x = GoldenSectionMinimum(objective, std::max(a, x - probe), std::min(b, x + probe), x,
                             objective(x), kPolishSteps);
    // A corner is found exactly by the search, and the centre of a smooth extremum better
    // by balancing; the balance point of a corner lies off it, where f is clearly worse.
    if (const auto centre = smoothCentre(f, x, (b - a) / kBalanceDivisor)) {
        // The search kept the luckiest rounding; the centre may be worse by the noise, which
        // the neighbouring doubles can understate, so it is at least a few units of the last
        // place of the values.
        const double atX = valueAt(f, x);
        const double rounding = 4 * std::numeric_limits<double>::epsilon() *
                                std::max(std::fabs(atX), std::fabs(sampled));
        const double noise = std::max(noiseAt(f, x, atX), rounding);
        if (objective(*centre) <= objective(x) + kNoiseFactor * noise) {
            const double uncertainty =
                std::min(std::fabs(*centre - x), kShortShare * (b - a) / kBalanceDivisor);
            x = *centre;
            const double shortest = shortestIn(x - uncertainty, x + uncertainty);
            if (objective(shortest) <= objective(x)) x = shortest;
        }
    }
    const double value = valueAt(f, x);

    // The larger of the two steps down (or up) from the peak to its neighbours: the flank
    // of an even pole (1/x^2) climbs far beyond it.
    const double drop = peak.maximum ? sampled - std::min(s.y[peak.before], s.y[peak.after])
                                     : std::max(s.y[peak.before], s.y[peak.after]) - sampled;
    if (sign * (sampled - value) > kPeakRise * drop) return std::nullopt;
    if (holeNear(f, x, probe)) return std::nullopt;

    RefinedPeak refined{{x, value, peak.maximum}, peak};
    refined.noise = noiseAt(f, x, value);
    // Where the samples are too sparse for the curve, the point found may be no extremum
    // at all: then f goes on rising (or falling) beside it.
    for (const double offset : {-probe, probe}) {
        const double near = valueAt(f, x + offset);
        if (!isDefined(near) || sign * (value - near) > kNoiseFactor * refined.noise)
            return std::nullopt;
        refined.change = std::max(refined.change, std::fabs(near - value));
    }
    return refined;
}

std::vector<RefinedPeak> refinedPeaks(const Function& f, const Samples& s) {
    std::vector<RefinedPeak> refined;
    for (const Peak& peak : findPeaks(s))
        if (const auto found = refinePeak(f, s, peak)) refined.push_back(*found);
    return refined;
}

struct ZeroCandidate {
    double x = 0;
    double value = 0;  // |f(x)|
};

}  // namespace

bool IsAnalysableRange(double xMin, double xMax) {
    return std::isfinite(xMin) && std::isfinite(xMax) && xMin < xMax;
}

std::vector<double> FindZeros(const Function& f, double xMin, double xMax, int samples) {
    if (!IsAnalysableRange(xMin, xMax)) return {};
    const Samples s = sampleRange(f, xMin, xMax, samples);
    std::vector<ZeroCandidate> zeros;

    for (std::size_t i = 0; i < s.size();) {
        if (s.y[i] != 0) {
            if (i + 1 < s.size() && s.defined(i) && s.defined(i + 1) &&
                oppositeSigns(s.y[i], s.y[i + 1])) {
                if (const auto x = refineCrossing(f, s.x[i], s.x[i + 1], s.y[i], s.y[i + 1]))
                    zeros.push_back({*x, std::fabs(valueAt(f, *x))});
            }
            ++i;
            continue;
        }
        // Two zero samples in a row are a flat stretch, not a zero.
        std::size_t last = i;
        while (last + 1 < s.size() && s.y[last + 1] == 0)
            ++last;
        if (last == i && continuousZeroAt(f, s.x[i], neighbourScale(s, i)))
            zeros.push_back({s.x[i], 0});
        i = last + 1;
    }

    for (const RefinedPeak& peak : refinedPeaks(f, s)) {
        const Extremum& e = peak.extremum;
        const double low = s.x[peak.peak.before], high = s.x[peak.peak.after];
        const double value = std::fabs(e.y);
        if (value > 2 * peak.change + kNoiseFactor * peak.noise) {
            // A dip through 0 narrower than the samples: two crossings around its bottom.
            const double sampled = s.y[peak.peak.first];
            if (oppositeSigns(sampled, e.y)) {
                for (const auto& [a, b, fa, fb] :
                     {std::tuple(low, e.x, s.y[peak.peak.before], e.y),
                      std::tuple(e.x, high, e.y, s.y[peak.peak.after])})
                    if (const auto x = refineCrossing(f, a, b, fa, fb))
                        zeros.push_back({*x, std::fabs(valueAt(f, *x))});
            }
            continue;
        }
        // A touching zero is an extremum at zero. Rounding may make f cross 0 next to it,
        // so it stands for every other zero found within its bracket, at the point nearest 0.
        ZeroCandidate best{e.x, value};
        std::erase_if(zeros, [&](const ZeroCandidate& zero) {
            if (zero.x < low || zero.x > high) return false;
            if (zero.value < best.value) best = zero;
            return true;
        });
        zeros.push_back(best);
    }

    std::sort(zeros.begin(), zeros.end(),
              [](const ZeroCandidate& p, const ZeroCandidate& q) { return p.x < q.x; });
    std::vector<double> result;
    for (const ZeroCandidate& zero : zeros)
        if (result.empty() || zero.x != result.back()) result.push_back(zero.x + 0.0);
    return result;
}

std::vector<Extremum> FindExtrema(const Function& f, double xMin, double xMax, int samples) {
    if (!IsAnalysableRange(xMin, xMax)) return {};
    std::vector<Extremum> extrema;
    for (const RefinedPeak& peak : refinedPeaks(f, sampleRange(f, xMin, xMax, samples)))
        extrema.push_back(peak.extremum);
    std::sort(extrema.begin(), extrema.end(),
              [](const Extremum& p, const Extremum& q) { return p.x < q.x; });
    extrema.erase(std::unique(extrema.begin(), extrema.end(),
                              [](const Extremum& p, const Extremum& q) { return p.x == q.x; }),
                  extrema.end());
    for (Extremum& extremum : extrema) {
        extremum.x += 0.0;
        extremum.y += 0.0;
    }
    return extrema;
}

std::vector<CurvePoint> FindIntersections(const Function& f, const Function& g, double xMin,
                                          double xMax, int samples) {
    const Function difference = [&f, &g](double x) {
        const double fx = valueAt(f, x);
        const double gx = valueAt(g, x);
        return fx == UndefinedValue || gx == UndefinedValue ? UndefinedValue : fx - gx;
    };
    std::vector<CurvePoint> points;
    for (const double x : FindZeros(difference, xMin, xMax, samples))
        points.push_back({x, valueAt(f, x) + 0.0});
    return points;
}

std::optional<ExplicitCurve> ExplicitCurveOf(const FunctionRecord& record, double xMin,
                                             double xMax) {
    const CurveDescription curve = DescribeCurve(record.Code);
    const auto* expression = std::get_if<curve::Expression>(&curve);
    if (!expression || expression->kind != u'y') return std::nullopt;
    const expr::Program program = expr::Program::fromCode(expression->tokens);
    const double a = record.ConstA;
    return ExplicitCurve{[program, a](double x) { return program.evaluate(x, a); },
                         std::max(record.RangeBegin, xMin), std::min(record.RangeEnd, xMax)};
}

}  // namespace calc
