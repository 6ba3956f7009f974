#pragma once

// NoBound marks an open range end (negated for the lower end); its negation is also the
// value that stands for "undefined here" wherever a function value is expected.
inline constexpr double NoBound = 1.79769313486231e308;
inline constexpr double UndefinedValue = -NoBound;
