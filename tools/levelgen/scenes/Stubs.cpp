// TEMPORARY
#include "Elements.h"
#include "Paint.h"
#include "scenes/Scenes.h"
namespace {
// A scene with no artwork of its own: a band between two blues over the full height, and a plain
// red disc as the occluder. Neither drawing uses the random generator, so the look depends on the
// width alone.
class Stub final : public Scene {
public:
    explicit Stub(int w) : w_(w) {}
    std::uint64_t seed() const override { return 7; }
    int width() const override { return w_; }
    // The width decides the height: 1000 gives a square, any other width gives 1200. The makers
    // below pass 1520, so their scenes are 1520 wide and 1200 high.
    int height() const override { return w_ == 1000 ? 1000 : 1200; }
    void paint(Canvas& c, Prng& r) const override { art::verticalBand(c.cr(), 0, height(), width(), hex(0x88aacc), hex(0x446688)); }
    void paintOccluder(cairo_t* cr, Point at, double radius, Prng&) const override { draw::circle(cr, at, radius); draw::flat(cr, hex(0xff0000)); }
    int w_;
};
}
std::unique_ptr<Scene> makeHarbourScene() { return std::make_unique<Stub>(1520); }
std::unique_ptr<Scene> makeNightCityScene() { return std::make_unique<Stub>(1520); }
std::unique_ptr<Scene> makeForestScene() { return std::make_unique<Stub>(1520); }
std::unique_ptr<Scene> makeMarketScene() { return std::make_unique<Stub>(1520); }
std::unique_ptr<Scene> makeReefScene() { return std::make_unique<Stub>(1520); }
std::unique_ptr<Scene> makeWinterVillageScene() { return std::make_unique<Stub>(1520); }
std::unique_ptr<Scene> makeDesertCaravanScene() { return std::make_unique<Stub>(1520); }
std::unique_ptr<Scene> makeToyRoomScene() { return std::make_unique<Stub>(1520); }
std::unique_ptr<Scene> makeFairgroundScene() { return std::make_unique<Stub>(1520); }
