// Measures the library's two long loops, each beside a floor: the least that its work could cost.
// It writes to the current directory.
#include <JobResults.h>
#include <StlReader.h>
#include <standin/Controls.h>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace {

struct Cost {
    double seconds;
    double peakBytes;
};

double memoryStatus(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes * 1024;
}

// All freed memory goes back to the system first, so that each side faults in its own pages.
// What `work` returns is released after the clock has stopped.
template <typename Work>
Cost costOf(const Work& work)
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5"; // resets the peak
    const double before = memoryStatus("VmRSS:");

    const auto start = std::chrono::steady_clock::now();
    const auto result = work();
    benchmark::DoNotOptimize(result.get());
    benchmark::ClobberMemory();
    const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
    return {time.count(), memoryStatus("VmHWM:") - before};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The two sides take turns, so that a busy machine slows both.
template <typename Floor, typename Library>
void compare(benchmark::State& state, const Floor& floor, const Library& library)
{
    std::vector<double> floorTimes;
    std::vector<double> times;
    double peak = 0;
    while (state.KeepRunning()) {
        floorTimes.push_back(floor().seconds);
        const Cost cost = library();
        times.push_back(cost.seconds);
        peak = std::max(peak, cost.peakBytes);
        state.SetIterationTime(cost.seconds);
    }
    const auto items = static_cast<double>(state.range());
    const double perItem = median(times) / items;
    static const double perItemWhenLarge = perItem; // each comparison has its large run first
    state.counters["ns/item"] = perItem * 1e9;
    state.counters["x floor"] = median(times) / median(floorTimes);
    state.counters["x large run"] = perItem / perItemWhenLarge;
    state.counters["peak B/item"] = peak / items;
}

// The floor reads the same file in blocks, and fills the 84 bytes that a facet takes in a mesh.
void readStl(benchmark::State& state)
{
    const auto count = static_cast<std::uint32_t>(state.range());
    {
        std::ofstream file("mesh.stl", std::ios::binary);
        file << std::string(80, ' ');
        file.write(reinterpret_cast<const char*>(&count), 4) << std::string(50UL * count, 'A');
    }

    const auto floor = [&] {
        std::unique_ptr<char[]> fresh(new char[84UL * count]);
        std::ifstream file("mesh.stl", std::ios::binary);
        file.ignore(84);
        char block[512 * 50];
        for (char* to = fresh.get(); file.read(block, sizeof block).gcount() > 0;) {
            const auto size = static_cast<std::size_t>(file.gcount() / 50 * 84);
            std::memset(to, block[0], size);
            to += size;
        }
        return fresh;
    };
    const auto library = [&] {
        std::ifstream file("mesh.stl", std::ios::binary);
        boost::shared_ptr<exchange::Mesh> mesh;
        if (!brask::readBinaryStl(file, mesh, true) || mesh->facets.size() != count) {
            throw std::logic_error("the mesh is incomplete");
        }
        return mesh;
    };
    compare(
        state, [&] { return costOf(floor); }, [&] { return costOf(library); });
}

// Mostly cuts, with a feedrate and two event tags in every twenty records.
exchange::ToolpathRecords toolpathOf(std::size_t count)
{
    using namespace exchange;
    ToolpathRecords records;
    records.reserve(count);
    while (records.size() < count) {
        records.insert(records.end(), {RapidMove{1, 2, 3}, Feedrate{4}, EventTag{"<pass>"}});
        for (int i = 0; i < 4; ++i) {
            records.insert(records.end(), {LinearMove{1, 2, 3}, ClockwiseArc{1, 2, 3, 4},
                                           LinearMove{4, 5, 6}, CounterClockwiseArc{5, 6, 7, 8}});
        }
        records.emplace_back(EventTag{"</pass>"});
    }
    return records;
}

// The floor passes once over the same records and writes 40 bytes for each. The library's side
// is the whole result stage, down to releasing its own sequence and the engine's records.
void deliverToolpath(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range());
    exchange::ToolpathRecords records;
    standin::engine().getToolpathRecords = [&](int, exchange::ToolpathRecords* destination, bool) {
        destination->swap(records);
        return 0;
    };

    const auto floor = [&] {
        std::unique_ptr<MotionRecord[]> fresh(new MotionRecord[count]);
        MotionRecord* to = fresh.get();
        for (const auto& record : records) {
            *to++ = {record.which(), {}, {}};
        }
        return fresh;
    };
    const auto library = [&] {
        MotionRecord* motions = nullptr;
        int motionCount = 0;
        brask::deliverJobResults(1, 0, 0, brask::noToolLength, {&motions, &motionCount}, {}, "");
        if (motionCount != state.range()) {
            throw std::logic_error("the toolpath is incomplete");
        }
        return std::shared_ptr<void>(motions, [](void* block) { HvMemFree(&block); });
    };
    const auto onNewRecords = [&](const auto& side) {
        records = toolpathOf(count);
        return costOf(side);
    };
    compare(
        state, [&] { return onNewRecords(floor); }, [&] { return onNewRecords(library); });
}

void atBothSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(2'000'000)->Arg(200'000)->Iterations(21);
    benchmark->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(readStl)->Apply(atBothSizes);
BENCHMARK(deliverToolpath)->Apply(atBothSizes);

} // namespace

BENCHMARK_MAIN();
