#pragma once

#include <optional>

#include "corvane/values.h"
#include "host/model.h"

namespace support {

/// A line style of the model with what is given of it; what is not given, the host leaves unspecified.
inline host::Style& LineStyle(host::Model& model, std::optional<corvane::Color> color,
                              std::optional<corvane::LineFontEnum> font, std::optional<double> width) {
    host::Style& style = model.Add(host::Style());
    style.color = color;
    style.lineFont = font;
    style.lineWidth = width;
    return style;
}

/// A circle marker of the model, with what is given of its colour and size.
inline host::Style& MarkerStyle(host::Model& model, std::optional<corvane::Color> color, std::optional<double> size) {
    host::Style& style = model.Add(host::Style());
    style.color = color;
    style.marker = corvane::MarkerEnum::kCircle;
    style.markerSize = size;
    return style;
}

}  // namespace support
