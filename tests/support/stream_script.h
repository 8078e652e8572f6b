#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "corvane/events.h"
#include "step_consumer_options.h"
#include "tests/support/step_file.h"

// A stream that a host might send, good or bad, written down as a list of calls. The fuzzer makes these from bytes,
// and the tests that hold what it found write them as text:
//
//     begin flags=3 | part p1 ids=b1 | body b1 kind=5 nums=nan | end p1 | finish
//
// Each call makes a fresh object from its fields and hands it to the consumer at once; nothing checks that the ids
// agree, that they are unique, or that the order is one that a host would choose.
namespace support::script {

enum class Op : std::uint8_t {
    kBegin,     ///< BeginProcess. flags: 1 with an event manager, 2 with the universe.
    kFinish,    ///< EndProcess.
    kEnd,       ///< EndContainerObjectConsume(id).
    kFile,      ///< ids: children; path: views; kind: unit code, 0 for none; flags: 1 root, 2 file properties.
    kPart,      ///< As a file, and path: styles; ref: material, nums[0] its density.
    kAssembly,  ///< As a file; flags: 4 a style override of path by ref, 8 a visibility override of path.
    kInstance,  ///< ref: the component; ids: styles; nums: a transformation's rows; flags: 1 hidden.
    kBody,      ///< kind: the shape; ref: a getter that fails in every piece; nums: its sizes; flags: the body type.
    kCurve,     ///< kind: the curve; ref: a getter that fails; nums: its numbers; ids: styles.
    kPoint,     ///< nums: x, y, z.
    kCloud,     ///< nums: the points, three numbers each.
    kCoordSys,  ///< nums: origin, x and y directions.
    kPlane,     ///< nums: origin, normal and, with flags 1, an x direction.
    kMesh,      ///< nums: vertices and normals; ints: polygons, each a corner count and that many indices.
    kSet,       ///< ids: children.
    kSketch,    ///< ids: the first set of members, path: the second.
    kCallout,   ///< ref: the plane; ids: children; flags: 1 hidden.
    kElement,   ///< ids: children; path: styles.
    kStyle,     ///< nums: red, green, blue, opacity, marker size, line width; kind: marker, font and target codes.
    kLayer,     ///< kind: the number; ids: members; path: associated ids; flags: 1 hidden.
    kGroup,     ///< ids: members.
    kCamera,    ///< nums: position, direction, up, view plane distance, aspect ratio, view height; kind: projection.
    kView,      ///< ids: cameras; path: an override's path, ref its style, nums its rows; flags: 1 active, 2 override.
    kValue,     ///< A value of the universe. kind: 0 real, 1 text, 2 property of value ref, 3 property set of ids.
    kPMI,       ///< Semantic PMI for the next object. kind: its type; ids: the PMI that it names; path: its target.
};

struct Call {
    Op op = Op::kBegin;
    std::string id;
    std::string ref;
    std::vector<std::string> ids;
    std::vector<std::string> path;
    /// Ids of property values.
    std::vector<std::string> props;
    std::vector<double> nums;
    std::vector<std::uint32_t> ints;
    std::uint32_t kind = 0;
    std::uint32_t flags = 0;
};

using Calls = std::vector<Call>;

/// Calls separated by `|`. Throws std::invalid_argument for text that `ToText` would not write.
Calls Parse(const std::string& text);
std::string ToText(const Calls& calls);

/// The options of an export, as the fuzzer varies them.
struct Settings {
    corvane::STEPConsumerOptions::ApplicationProtocalEnum protocol =
        corvane::STEPConsumerOptions::ApplicationProtocalEnum::kAP214;
    bool compressed = false;
    bool layers = true;
    bool semanticPMI = false;
    bool nullStyle = true;
    bool bodyOverrides = false;
    bool persistentIds = false;
    std::uint32_t presentation = 2;
    double tolerance = 0.001;
    bool curveConversion = true;
    bool splitPeriodic = false;
    /// The code of a `ConsumeGeometricSetEnum`, which may be none of them.
    std::int32_t geometricSets = 1;
    bool keepNesting = false;
    /// Unset: no flatten settings; else whether geometry containers are flattened.
    std::optional<bool> flattenContainers;
    /// Unset: no unit scale settings; else whether to scale, the code of the scale type and that of the unit.
    std::optional<std::uint32_t> unitScale;
    /// Given to every text option of the header when it is not empty.
    std::u16string texts;
    /// Whether the host asks for the consumer's services and extensions before it streams.
    bool asksServices = false;
};

/// What the host saw.
struct Outcome {
    std::vector<std::string> warnings;
    std::vector<std::string> fileErrors;
};

/// Plays the calls into a consumer that writes to `path`, then destroys it, which ends the export if it is running.
/// Every object lives until then. An exception from the consumer passes on, after the consumer has been destroyed.
Outcome Play(const Calls& calls, const Settings& settings, const std::string& path);

/// Whether an assembly of the file contains itself, which the schema forbids and which sends a reader round for ever.
bool HoldsItself(const StepFile& file);

}  // namespace support::script
