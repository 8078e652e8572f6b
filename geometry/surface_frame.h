#pragma once

#include <optional>

#include "corvane/base_data.h"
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

}  // namespace corvane
