// Text benchmark: laying out a menu's worth of captions (20 captions of one to three words at 20 to
// 40 px, each a new field as the skin's text makers make them, measured once) against one plain
// full-frame blit of a 1280 x 800 frame, measured in the same run. Ends with the line
// "figure: text-layout = <ratio>", the ratio of the medians.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "rt/BitmapData.h"
#include "rt/Fonts.h"
#include "rt/TextField.h"

namespace {

constexpr int stageWidth = 1280, stageHeight = 800;

constexpr const char* captions[] = {
    "Play",         "Options",        "High scores", "Instructions", "More games",   "Sound",        "Music",
    "Back",         "Next level",     "Player",      "New player",   "Language",     "Time left",    "Score",
    "Well done!",   "Try again",      "Rate us",     "Share",        "Exit game",    "Global top",
};

void BM_FullFrameBlit(benchmark::State& state) {
    rt::BitmapData source(stageWidth, stageHeight, false, 0xFF336699);
    rt::BitmapData frame(stageWidth, stageHeight, false, 0);
    cairo_t* cr = cairo_create(frame.surface());
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, source.surface(), 0, 0);
    for (auto _ : state) {
        cairo_paint(cr);
        cairo_surface_flush(frame.surface());
    }
    cairo_destroy(cr);
}

void BM_MenuCaptions(benchmark::State& state) {
    for (auto _ : state) {
        double total = 0;
        int i = 0;
        for (const char* caption : captions) {
            auto field = std::make_shared<rt::TextField>();
            field->setAutoSize(rt::TextField::AutoSize::Left);
            double size = 20 + (i++ * 7) % 21;
            field->setDefaultTextFormat({.size = size, .bold = i % 3 == 0, .letterSpacing = size < 35 ? 1.0 : 2.0});
            field->setText(caption);
            total += field->boxWidth() + field->boxHeight();
        }
        benchmark::DoNotOptimize(total);
    }
}

constexpr int repetitions = 9;
BENCHMARK(BM_FullFrameBlit)->Unit(benchmark::kMillisecond)->Repetitions(repetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_MenuCaptions)->Unit(benchmark::kMillisecond)->Repetitions(repetitions)->ReportAggregatesOnly(true);

// Prints as usual and keeps the median time of each benchmark.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> medians;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            if (run.aggregate_name == "median") medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    // The shipped fonts lie in the application directory beside the benchmark's folder.
    auto buildDirectory = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    rt::Fonts::registerDirectory(buildDirectory / "data" / "fonts");
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    double blit = reporter.medians["BM_FullFrameBlit"];
    if (blit <= 0) return 1;
    std::printf("figure: text-layout = %.2f\n", reporter.medians["BM_MenuCaptions"] / blit);
    return 0;
}
