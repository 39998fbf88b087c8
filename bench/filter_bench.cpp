// The GEL-like filter chain (tint, inner glow, outer glow, drop shadow) on a 300 x 80 silhouette,
// against one full-frame blit (a cairo copy of a 1280 x 800 ARGB32 surface) measured in the same run.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cstdio>
#include <numbers>
#include <memory>
#include <string>

#include "BlitBaseline.h"
#include "rt/filters/ColorMatrixFilter.h"
#include "rt/filters/DropShadowFilter.h"
#include "rt/filters/FilterChain.h"
#include "rt/filters/GlowFilter.h"

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Surface makeSurface(int width, int height) {
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
}

rt::PixelView viewOf(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    return {cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
            cairo_image_surface_get_height(surface), cairo_image_surface_get_stride(surface)};
}

// A caption-like black shape: a rounded bar with round bumps, antialiased edges.
Surface makeSilhouette() {
    Surface surface = makeSurface(300, 80);
    cairo_t* cr = cairo_create(surface.get());
    cairo_new_sub_path(cr);
    cairo_arc(cr, 40, 40, 30, 0.5 * std::numbers::pi, 1.5 * std::numbers::pi);
    cairo_arc(cr, 260, 40, 30, 1.5 * std::numbers::pi, 0.5 * std::numbers::pi);
    cairo_close_path(cr);
    for (int i = 0; i < 6; ++i) cairo_arc(cr, 45 + 42 * i, 14, 10.5, 0, 2 * std::numbers::pi);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr);
    cairo_destroy(cr);
    return surface;
}

// The "red" look at scale 1: art, inner glow, outer glow and shadow colours with their settings.
rt::FilterList gelChain() {
    const rt::ColorMatrixFilter::Matrix tint = {0, 0, 0, 0, 0xFC, 0, 0, 0, 0, 0x7E, 0, 0, 0, 0, 0x7E, 0, 0, 0, 1, 0};
    return {std::make_shared<rt::ColorMatrixFilter>(tint),
            std::make_shared<rt::GlowFilter>(0x4C0707, 0.7, 0.8, 0.8, 2, 3, true, false),
            std::make_shared<rt::GlowFilter>(0x990F0F, 0.7, 4, 4, 2, 3, false, false),
            std::make_shared<rt::DropShadowFilter>(3, 90, 0x7E3F3F, 0.5, 2, 2, 1, 2, false, false, false)};
}

void fullFrameBlit(benchmark::State& state) {
    Surface frame = makeSurface(1280, 800);
    Surface picture = makeSurface(1280, 800);
    cairo_t* cr = cairo_create(picture.get());
    cairo_set_source_rgba(cr, 0.2, 0.5, 0.8, 0.9);  // content, so that cairo cannot skip the copy
    cairo_paint(cr);
    cairo_destroy(cr);
    cr = cairo_create(frame.get());
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, picture.get(), 0, 0);
    for (auto _ : state) {
        cairo_paint(cr);
        cairo_surface_flush(frame.get());
        benchmark::ClobberMemory();
    }
    cairo_destroy(cr);
}

void gelChainOnSilhouette(benchmark::State& state) {
    Surface silhouette = makeSilhouette();
    const rt::PixelView source = viewOf(silhouette.get());
    const rt::FilterList filters = gelChain();
    for (auto _ : state) {
        rt::FilteredImage image = rt::applyFilters(filters, source);
        benchmark::DoNotOptimize(image.pixels.data());
    }
}

BENCHMARK(fullFrameBlit)->Name("blit")->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(gelChainOnSilhouette)->Name("gel-chain")->Repetitions(15)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::MedianReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (reporter.medians.count("blit") && reporter.medians.count("gel-chain"))
        std::printf("figure: gel-chain = %.2f\n", reporter.medians["gel-chain"] / reporter.medians["blit"]);
    return 0;
}
