#pragma once

#include <cmath>

/// The n-th term, and the sum of the first n terms, of the sequence that begins with a1 and a2.
namespace narvelle::MathUtil {

inline double GetArithCommonDiff(double a1, double a2) { return a2 - a1; }
inline double ArithSeq(double a1, double a2, int n) { return a1 + (n - 1.0) * GetArithCommonDiff(a1, a2); }
inline double SumArithSeq(double a1, double a2, int n) { return n * 0.5 * (a1 + ArithSeq(a1, a2, n)); }

/// A geometric sequence with a zero among its first two terms gives 0 throughout.
inline double GetGeoRatio(double a1, double a2) { return a1 == 0 ? 0 : a2 / a1; }

inline double GeoSeq(double a1, double a2, int n) {
    const double ratio = GetGeoRatio(a1, a2);
    return ratio == 0 ? 0 : a1 * std::pow(ratio, n - 1.0);
}

inline double SumGeoSeq(double a1, double a2, int n) {
    const double ratio = GetGeoRatio(a1, a2);
    if (ratio == 1) return a1 * n;
    return ratio == 0 ? 0 : a1 * (1 - std::pow(ratio, n)) / (1 - ratio);
}

}  // namespace narvelle::MathUtil
