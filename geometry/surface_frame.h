#pragma once

#include <cmath>
#include <optional>

#include "corvane/base_data.h"
#include "corvane/surface_data.h"
#include "corvane/vectors.h"
#include "geometry/placements.h"

namespace corvane {

/// Where an analytic surface lies. The vectors are as the source gives them, of any length.
struct SurfaceFrame {
    Position centre;
    Vector axis;
    Vector ref;
};

/// Whether the frame can place a surface once its vectors are made unit vectors, as they are written.
inline bool IsProper(const SurfaceFrame& frame) {
    return IsProperFrame(frame.axis.Normalized(), frame.ref.Normalized());
}

/// Whether a radius can be written as a positive length.
inline bool IsPositiveLength(double length) {
    return length > 0 && std::isfinite(length);
}

/// The frame of a sphere or a torus; none when a getter fails.
template <class Data>
std::optional<SurfaceFrame> ReadFrame(const Data& data) {
    SurfaceFrame frame;
    if (!Succeeded(data.Center(frame.centre)) || !Succeeded(data.Axis(frame.axis)) ||
        !Succeeded(data.RefDirection(frame.ref))) {
        return std::nullopt;
    }
    return frame;
}

/// A torus's frame and radii; none when a getter fails.
struct TorusShape {
    SurfaceFrame frame;
    double major = 0;
    double minor = 0;
};

inline std::optional<TorusShape> ReadTorus(const ITorusData& torus) {
    TorusShape shape;
    const std::optional<SurfaceFrame> frame = ReadFrame(torus);
    if (!frame || !Succeeded(torus.MajorRadius(shape.major)) || !Succeeded(torus.MinorRadius(shape.minor))) {
        return std::nullopt;
    }
    shape.frame = *frame;
    return shape;
}

}  // namespace corvane
