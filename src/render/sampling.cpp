#include "render/sampling.h"

#include "expr/program.h"

#include <algorithm>
#include <cmath>
#include <limits>

Samples SampleRange(double start, double end, double step) {
    Samples samples;
    if (step == 0) step = 1;
    if (!(step > 0) || !std::isfinite(start) || !std::isfinite(end) || !(start <= end))
        return samples;
    // Halves keep the span finite for ranges near the largest doubles.
    const double halfSpan = end / 2 - start / 2;
    if (halfSpan / MaxSamples > step / 2) step = halfSpan / MaxSamples * 2;
    const double largest = std::max(std::abs(start), std::abs(end));
    const double spacing =
        std::nextafter(largest, std::numeric_limits<double>::infinity()) - largest;
    step = std::max(step, spacing);
    samples.step = step;
    samples.points.reserve(std::size_t(std::min(halfSpan * 2 / step, double(MaxSamples))) + 2);
    double x = start;
    while (x <= end && samples.points.size() <= MaxSamples) {
        samples.points.push_back(x);
        x = x + step;
    }
    samples.points.push_back(samples.points.back() + step);
    return samples;
}

Samples SampleRangeDown(double start, double end, double step) {
    // Negation is exact and rounding symmetric, so this is the downward counting loop.
    Samples samples = SampleRange(-start, -end, step);
    for (double& point : samples.points)
        point = -point;
    return samples;
}

Samples GeometricSamples(double first, double limit, double q) {
    Samples samples;
    if (!(q >= 1) || !(std::abs(first) < limit)) return samples;
    const double decades = std::log(limit / std::abs(first));
    if (!(std::log(q) * MaxSamples >= decades)) q = std::exp(decades / MaxSamples);
    samples.step = q;
    double t = first;
    while (std::abs(t) < limit && samples.points.size() <= MaxSamples) {
        samples.points.push_back(t);
        t = t * q;
    }
    samples.points.push_back(samples.points.back() * q);
    return samples;
}

std::vector<double> EvaluateAll(const expr::Program& program, const std::vector<double>& points,
                                double constA) {
    std::vector<double> values(points.size());
    if (points.empty()) return values;
    program.evaluateBlock(points.data(), values.data(), points.size(), constA);
    // A program that does not fit the value stack faults at every point: the evaluation
    // error that the loops skip.
    if (program.lastFault() != 0) std::fill(values.begin(), values.end(), UndefinedValue);
    return values;
}
