// What the class library adds to the bare cost of spelling a file's numbers, in time and in memory.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "step/schema.h"
#include "step/writer.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

/// A hole's edge takes two points, two directions, a placement, a circle, a vertex, an edge and its use.
constexpr std::size_t kInstancesPerHole = 9;
constexpr std::size_t kHoles = 400'000;
// 3,600,000 instances in all, by which the growth of the heap is divided. The nine must match the
// Create calls in CreateEdge.
constexpr double kInstances = kHoles * kInstancesPerHole;

// The circle of a hole's edge: the axis and the radial are unit vectors at right angles, and the
// start lies on the circle.
struct Hole {
    rose::Triple centre;
    rose::Triple axis;
    rose::Triple radial;
    rose::Triple start;
    double radius;
};

/// Every coordinate needs its full sixteen or seventeen digits, as those of a transformed part do.
std::vector<Hole> MakeHoles() {
    std::mt19937_64 random(1);  // NOLINT(cert-msc32-c, cert-msc51-cpp): each run measures the same model.
    std::uniform_real_distribution<double> length(-500, 500);
    std::uniform_real_distribution<double> angle(-3, 3);
    std::vector<Hole> holes(kHoles);
    for (Hole& hole : holes) {
        const double tilt = angle(random);
        const double turn = angle(random);
        hole.centre = {length(random), length(random), length(random)};
        // The radial is the axis with its tilt a quarter turn further on, so both have length 1
        // and are perpendicular. With tilt and turn 0 they are {0, 0, 1} and {1, 0, 0}.
        hole.axis = {std::sin(tilt) * std::cos(turn), std::sin(tilt) * std::sin(turn), std::cos(tilt)};
        hole.radial = {std::cos(tilt) * std::cos(turn), std::cos(tilt) * std::sin(turn), -std::sin(tilt)};
        hole.radius = 4 + angle(random);
        for (std::size_t i = 0; i < 3; ++i) hole.start[i] = hole.centre[i] + hole.radius * hole.radial[i];
    }
    return holes;
}

/// Stands for the file, whose cost would be the same on both sides and so flatter the ratio.
class CountingStream final : public RoseOutputStream {
public:
    bool write(std::string_view bytes) override {
        // Makes the compiler treat the bytes as read; otherwise it could drop the work of spelling
        // them.
        benchmark::DoNotOptimize(bytes.data());
        benchmark::ClobberMemory();
        size += bytes.size();
        return true;
    }

    std::size_t size = 0;
};

// An instance is created after those it refers to. The edge starts and ends at the same vertex
// because it is a full circle. Create is given no design, so one must have been set through
// RoseInterface::useDesign before.
void CreateEdge(const Hole& hole) {
    const auto centre = Create<stp_cartesian_point>().name("").coordinates(hole.centre);
    const auto axis = Create<stp_direction>().name("").direction_ratios(hole.axis);
    const auto radial = Create<stp_direction>().name("").direction_ratios(hole.radial);
    const auto placement = Create<stp_axis2_placement_3d>().name("").location(centre).axis(axis).ref_direction(radial);
    const auto circle = Create<stp_circle>().name("").position(placement).radius(hole.radius);
    const auto start = Create<stp_cartesian_point>().name("").coordinates(hole.start);
    const auto vertex = Create<stp_vertex_point>().name("").vertex_geometry(start);
    const auto edge =
        Create<stp_edge_curve>().name("").edge_start(vertex).edge_end(vertex).edge_geometry(circle).same_sense(true);
    Create<stp_oriented_edge>().name("").edge_element(edge).orientation(true);
}

/// Writes the lines of `CreateEdge` straight from the numbers, keeping nothing.
class BareWriter {
public:
    explicit BareWriter(RoseOutputStream& stream) : stream(stream) {}

    // Each line returns its number for later lines to refer to. The first hole takes #1 to #9, and
    // its placement #4 names #1, #2 and #3.
    void writeEdge(const Hole& hole) {
        const auto centre = line("=CARTESIAN_POINT('',(", hole.centre, "));\n");
        const auto axis = line("=DIRECTION('',(", hole.axis, "));\n");
        const auto radial = line("=DIRECTION('',(", hole.radial, "));\n");
        const auto placement = line("=AXIS2_PLACEMENT_3D('',#", centre, ",#", axis, ",#", radial, ");\n");
        const auto circle = line("=CIRCLE('',#", placement, ",", hole.radius, ");\n");
        const auto start = line("=CARTESIAN_POINT('',(", hole.start, "));\n");
        const auto vertex = line("=VERTEX_POINT('',#", start, ");\n");
        const auto edge = line("=EDGE_CURVE('',#", vertex, ",#", vertex, ",#", circle, ",.T.);\n");
        line("=ORIENTED_EDGE('',*,*,#", edge, ",.T.);\n");
        // Checked once for a whole edge, as put doesn't test for room. An edge starts at 131,072
        // bytes at the latest and still has 4,096 ahead of it, far more than its 13 decimal
        // numbers, its references and its fixed text take.
        if (used > kFlushAt) flush();
    }

    // Resets the fill level while passing on the old one. The caller must flush once more at the
    // end, since whatever is below the mark stays in the buffer.
    void flush() { stream.write({buffer.data(), std::exchange(used, 0)}); }

private:
    static constexpr std::size_t kFlushAt = std::size_t{128} * 1024;
    static constexpr std::size_t kLongestNumber = 32;
    static constexpr std::size_t kLongestEdge = 4096;

    template <class... Parts>
    std::uint32_t line(const Parts&... parts) {
        put("#");
        put(++lines);
        (put(parts), ...);
        return lines;
    }

    void put(std::string_view text) {
        std::memcpy(&buffer[used], text.data(), text.size());
        used += text.size();
    }

    template <class Number>
    requires std::is_arithmetic_v<Number>
    void put(Number number) {
        used = std::to_chars(&buffer[used], &buffer[used + kLongestNumber], number).ptr - buffer.data();
    }

    void put(const rose::Triple& triple) {
        put(triple[0]);
        put(",");
        put(triple[1]);
        put(",");
        put(triple[2]);
    }

    RoseOutputStream& stream;
    std::vector<char> buffer = std::vector<char>(kFlushAt + kLongestEdge);
    std::size_t used = 0;
    std::uint32_t lines = 0;
};

/// The bytes of the heap that are in use; 0 where the C library does not tell.
double HeapBytes() {
#ifdef __GLIBC__
    const auto heap = mallinfo2();
    // Large blocks are mapped apart from the arenas, so they are counted separately and added.
    return static_cast<double>(heap.uordblks + heap.hblkhd);
#else
    return 0;
#endif
}

template <class Work>
double Seconds(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The aims: `times_bare` at most 3, and `bytes_per_instance` at most 64.
void ClassLibrary(benchmark::State& state) {
    const std::vector<Hole> holes = MakeHoles();
    for ([[maybe_unused]] auto iteration : state) {
        CountingStream bareFile;
        const double bare = Seconds([&] {
            BareWriter writer(bareFile);
            for (const Hole& hole : holes) writer.writeEdge(hole);
            writer.flush();
        });

        // Taken after the bare writer has freed its buffer and before the design exists, so the
        // growth computed at the end is what the design holds.
        const double heapBefore = HeapBytes();
        RoseDesign design("holes");
        RoseInterface::useDesign(&design);
        const double create = Seconds([&] { std::for_each(holes.begin(), holes.end(), CreateEdge); });
        CountingStream file;
        const double write = Seconds([&] { benchmark::DoNotOptimize(rose_write_design(design, file)); });
        // Both sides write the same instances, so a smaller file means that the library left
        // something out and the ratio would be worthless.
        if (file.size < bareFile.size) state.SkipWithError("the library wrote less than the bare loop");

        // Leaves the bare loop and the destruction of the design out of the reported time.
        state.SetIterationTime(create + write);
        state.counters["bare_s"] = bare;
        state.counters["create_s"] = create;
        state.counters["write_s"] = write;
        state.counters["times_bare"] = (create + write) / bare;
        state.counters["bytes_per_instance"] = (HeapBytes() - heapBefore) / kInstances;
    }
}

// Manual time is what makes SetIterationTime count. One iteration already covers 3.6 million
// instances, and the five repetitions supply the aggregates.
BENCHMARK(ClassLibrary)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->DisplayAggregatesOnly()
    ->Unit(benchmark::kMillisecond);

}  // namespace
