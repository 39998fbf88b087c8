#pragma once
// Separable box blur on an AlphaPlane with running sums: cost per pixel independent of the size.
#include <string_view>

#include "AlphaPlane.h"

namespace rt::filters {

inline constexpr double MAX_BLUR_SIZE = 255;
inline constexpr int MAX_QUALITY = 3;

// The filters' blur settings brought into range; a clamped value writes a trace line naming `what`.
double clampBlurSize(double size, std::string_view what);
int clampQuality(int quality, std::string_view what);

// One box of a given (possibly fractional) width: `radius` full taps either side of the centre and one
// more tap either side at a fraction of the weight. The weights sum to 1.
struct BoxKernel {
    explicit BoxKernel(double size);

    bool isIdentity() const { return radius == 0 && edgeWeight == 0; }
    // How far one pass spreads a pixel.
    int reach() const { return radius + (edgeWeight > 0 ? 1 : 0); }

    int radius = 0;
    float fullWeight = 1;
    float edgeWeight = 0;
};

struct BoxBlur {
    BoxBlur(double sizeX, double sizeY, int passes) : kernelX(sizeX), kernelY(sizeY), passes(passes) {}

    int spreadX() const { return passes * kernelX.reach(); }
    int spreadY() const { return passes * kernelY.reach(); }

    void apply(AlphaPlane& plane) const;

    BoxKernel kernelX;
    BoxKernel kernelY;
    int passes;
};

}  // namespace rt::filters
