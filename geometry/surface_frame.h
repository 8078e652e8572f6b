#pragma once

#include <optional>

#include "corvane/base_data.h"
#include "corvane/surface_data.h"
#include "corvane/vectors.h"

namespace corvane {

/// Where an analytic surface lies. The vectors are as the source gives them, of any length.
struct SurfaceFrame {
    Position centre;
    Vector axis;
    Vector ref;
};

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
