#pragma once

#include <TopoDS_Shape.hxx>
#include <filesystem>

#include "host/model.h"

namespace interop {

/// Reads a file in Open CASCADE's own format. Throws std::runtime_error when it can't.
TopoDS_Shape ReadBrep(const std::filesystem::path& path);

/// A model of one part in millimetres, with a body for each solid and for each shell or face outside one. The adapter
/// plays the framework's role: it applies the locations, and converts the geometry as the plug-in's settings ask.
host::Model AdaptShape(const TopoDS_Shape& shape, const corvane::UTF16String& name);

}  // namespace interop
