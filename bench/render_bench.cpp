// Render benchmark: frames of typical scenes against one plain full-frame blit of the same stage,
// measured in the same run. Each scene runs with the renderer's default bands (argument 0) and on one
// thread (argument 1). Ends with one "figure: <name> = <ratio>" line per scene, the ratio being the
// scene's median frame time with default bands over the blit's median time.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cstdio>
#include <memory>
#include <random>
#include <string>

#include "BlitBaseline.h"
#include "rt/Bitmap.h"
#include "rt/Renderer.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"

namespace {

using bench::stageHeight;
using bench::stageWidth;
constexpr int pictureWidth = 1520, pictureHeight = 1200;
constexpr double fitScale = double(stageHeight) / pictureHeight;  // about 0.667

// A picture with detail everywhere, as a level picture has: noise over soft colour bands.
std::shared_ptr<rt::BitmapData> makePicture(int width, int height) {
    auto picture = std::make_shared<rt::BitmapData>(width, height, false, 0);
    std::mt19937 random(7);
    rt::PixelView pixels = picture->pixels();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint32_t noise = random() & 0x3F3F3F;
            std::uint32_t band = ((x / 7) & 0xFF) << 16 | ((y / 5) & 0xFF) << 8 | ((x + y) / 11 & 0xFF);
            pixels.at(x, y) = 0xFF000000 | ((band & 0xBFBFBF) + noise);
        }
    }
    picture->markChanged();
    return picture;
}

// A rounded button face with a border, rasterised once as the game's skin does.
std::shared_ptr<rt::BitmapData> makeButtonFace() {
    auto shape = std::make_shared<rt::Shape>();
    shape->graphics().lineStyle(3, 0x203040);
    shape->graphics().beginFill(0x3080C0, 0.9);
    shape->graphics().drawRoundRect(2, 2, 176, 52, 24);
    auto face = std::make_shared<rt::BitmapData>(180, 56, true, 0);
    face->draw(*shape);
    return face;
}

struct Scene {
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(stageWidth, stageHeight);
    rt::Renderer renderer;
    rt::BitmapData frame{stageWidth, stageHeight, false, 0};
    explicit Scene(const benchmark::State& state) {
        if (state.range(0) > 0) renderer.setBands(int(state.range(0)));
    }
    void render() { renderer.render(*stage, frame); }
};

void BM_FullFrameBlit(benchmark::State& state) { bench::blitFrames(state, *makePicture(stageWidth, stageHeight)); }

void BM_SteadyMenu(benchmark::State& state) {
    Scene scene(state);
    scene.stage->addChild(std::make_shared<rt::Bitmap>(makePicture(stageWidth, stageHeight)));
    auto face = makeButtonFace();
    for (int i = 0; i < 40; ++i) {
        auto button = std::make_shared<rt::Sprite>();
        button->addChild(std::make_shared<rt::Bitmap>(face));
        button->setX(60 + (i % 5) * 240);
        button->setY(40 + (i / 5) * 90);
        scene.stage->addChild(button);
    }
    for (auto _ : state) scene.render();
}

// The play field: a clipped view holding a layer with the smoothed picture, scaled to fit.
struct PictureScene : Scene {
    std::shared_ptr<rt::Sprite> layer = std::make_shared<rt::Sprite>();
    explicit PictureScene(const benchmark::State& state) : Scene(state) {
        auto view = std::make_shared<rt::Sprite>();
        view->setScrollRect(rt::Rectangle{0, 0, double(stageWidth), double(stageHeight)});
        view->addChild(layer);
        layer->addChild(std::make_shared<rt::Bitmap>(makePicture(pictureWidth, pictureHeight), rt::PixelSnapping::Auto, true));
        layer->setScale(fitScale);
        stage->addChild(view);
    }
};

void BM_PanPicture(benchmark::State& state) {
    PictureScene scene(state);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        scene.layer->setX(100 + frame % 97);
        scene.layer->setY(-(frame % 13));
        scene.render();
    }
}

void BM_ZoomPicture(benchmark::State& state) {
    PictureScene scene(state);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        double zoom = fitScale * (1 + 0.005 * (frame % 100));
        scene.layer->setScale(zoom);
        scene.layer->setX(-(zoom - fitScale) * pictureWidth / 2);
        scene.layer->setY(-(zoom - fitScale) * pictureHeight / 2);
        scene.render();
    }
}

void measured(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->MinTime(0.1)->Repetitions(9)->ReportAggregatesOnly(true);
}
BENCHMARK(BM_FullFrameBlit)->Apply(measured);
BENCHMARK(BM_SteadyMenu)->Apply(measured)->Arg(0)->Arg(1);
BENCHMARK(BM_PanPicture)->Apply(measured)->Arg(0)->Arg(1);
BENCHMARK(BM_ZoomPicture)->Apply(measured)->Arg(0)->Arg(1);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    double blit = reporter.medians["BM_FullFrameBlit"];
    if (blit <= 0) return 1;
    for (auto [figure, name] : {std::pair{"steady-menu", "BM_SteadyMenu/0"}, std::pair{"pan-picture", "BM_PanPicture/0"},
                                std::pair{"zoom-picture", "BM_ZoomPicture/0"}}) {
        std::printf("figure: %s = %.2f\n", figure, reporter.medians[name] / blit);
    }
    return 0;
}
