#pragma once
// What the benchmark programs share: the full-frame blit that their figures are ratios of, and a
// console reporter that keeps each benchmark's median time.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <map>
#include <string>
#include <vector>

#include "rt/BitmapData.h"

namespace bench {

constexpr int stageWidth = 1280, stageHeight = 800;

// Copies the source over a frame of its size, once per iteration.
inline void blitFrames(benchmark::State& state, const rt::BitmapData& source) {
    rt::BitmapData frame(source.width(), source.height(), false, 0);
    cairo_t* cr = cairo_create(frame.surface());
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, source.surface(), 0, 0);
    for (auto _ : state) {
        cairo_paint(cr);
        cairo_surface_flush(frame.surface());
    }
    cairo_destroy(cr);
}

// One plain full-frame blit of a frame of that size.
inline void blitFrameOfSize(benchmark::State& state, int width, int height) {
    blitFrames(state, rt::BitmapData(width, height, false, 0xFF336699));
}

// One plain full-frame blit of a 1280 x 800 frame.
inline void BM_FullFrameBlit(benchmark::State& state) { blitFrameOfSize(state, stageWidth, stageHeight); }

// Prints as usual and keeps the median time of each benchmark, by name and, with arguments,
// "name/arguments".
class MedianReporter : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;
    std::map<std::string, double> medians;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            if (run.aggregate_name != "median") continue;
            const auto& name = run.run_name;
            medians[name.function_name + (name.args.empty() ? "" : "/" + name.args)] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace bench
