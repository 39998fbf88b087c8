// Text benchmark: laying out a menu's worth of captions (20 captions of one to three words at 20 to
// 40 px, each a new field as the skin's text makers make them, measured once) against one plain
// full-frame blit of a 1280 x 800 frame, measured in the same run. Ends with the line
// "figure: text-layout = <ratio>", the ratio of the medians.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "BlitBaseline.h"
#include "rt/Fonts.h"
#include "rt/TextField.h"

namespace {

constexpr const char* captions[] = {
    "Play",         "Options",        "High scores", "Instructions", "More games",   "Sound",        "Music",
    "Back",         "Next level",     "Player",      "New player",   "Language",     "Time left",    "Score",
    "Well done!",   "Try again",      "Rate us",     "Share",        "Exit game",    "Global top",
};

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
BENCHMARK(bench::BM_FullFrameBlit)->Unit(benchmark::kMillisecond)->Repetitions(repetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_MenuCaptions)->Unit(benchmark::kMillisecond)->Repetitions(repetitions)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    // The shipped fonts lie in the application directory beside the benchmark's folder.
    auto buildDirectory = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    rt::Fonts::registerDirectory(buildDirectory / "data" / "fonts");
    benchmark::Initialize(&argc, argv);
    bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    double blit = reporter.medians["bench::BM_FullFrameBlit"];
    if (blit <= 0) return 1;
    std::printf("figure: text-layout = %.2f\n", reporter.medians["BM_MenuCaptions"] / blit);
    return 0;
}
