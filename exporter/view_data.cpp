#include "exporter/view_data.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace corvane {
namespace {

constexpr double kTransformTolerance = 1e-8;

/// A weighted sum of a transform's numbers, and how far from it the sum of a matching transform can lie.
struct Fingerprint {
    double value = 0;
    double reach = 0;
};

/// The weights are the roots of primes, so that the regular patterns of a model do not cancel out.
Fingerprint FingerprintOf(const Transf& transform) {
    constexpr double kRelativeRounding = 32 * std::numeric_limits<double>::epsilon();
    Fingerprint print;
    const auto add = [&](double number, double prime) {
        const double weight = std::sqrt(prime);
        print.value += weight * number;
        print.reach += weight * (2 * kTransformTolerance + kRelativeRounding * std::abs(number));
    };
    const auto addVector = [&](const Vector& numbers, const Vector& primes) {
        add(numbers.x, primes.x);
        add(numbers.y, primes.y);
        add(numbers.z, primes.z);
    };
    addVector(transform.Translation(), {2, 3, 5});
    addVector(transform.Affine().Row(0), {7, 11, 13});
    addVector(transform.Affine().Row(1), {17, 19, 23});
    addVector(transform.Affine().Row(2), {29, 31, 37});
    add(transform.Scaling(), 41);
    return print;
}

}  // namespace

bool STEPViewOverride::Matches(const Matrix3d& other) const {
    return Transf::SameTransform(transform.CorvaneTransf(), other.CorvaneTransf(), kTransformTolerance);
}

STEPViewOverride& STEPViewOverrides::Shared(ViewOverrideKind kind, const IdSet& styleIds, const Matrix3d& transform) {
    const Fingerprint print = FingerprintOf(transform.CorvaneTransf());
    // A transform that is not finite matches none, and has no place in an order.
    if (std::isfinite(print.value)) {
        PlacesByTransform& places = shared[{kind, styleIds}];
        std::size_t first = overrides.size();
        const auto end = places.upper_bound(print.value + print.reach);
        for (auto place = places.lower_bound(print.value - print.reach); place != end; ++place) {
            if (overrides[place->second].Matches(transform)) first = std::min(first, place->second);
        }
        if (first < overrides.size()) return overrides[first];
        places.emplace(print.value, overrides.size());
    }
    return overrides.emplace_back(STEPViewOverride{kind, styleIds, transform});
}

}  // namespace corvane
