#pragma once

#include <TopoDS_Shape.hxx>
#include <cstddef>
#include <filesystem>

namespace bench {

/// The faces of one plate: a box with 14 through holes.
inline constexpr std::size_t kFacesPerPlate = 20;

/// A compound of plates, each turned by an angle of its own, so that most of their coordinates need all their digits.
/// They share no geometry.
TopoDS_Shape MakePlates(std::size_t count);

/// Writes the shape with Open CASCADE, as much of it as we write: no curves in the parameter space of surfaces.
/// Throws std::runtime_error when the file can't be written.
void WriteWithOpenCascade(const TopoDS_Shape& shape, const std::filesystem::path& path);

}  // namespace bench
