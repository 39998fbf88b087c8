#pragma once

#include <memory>

#include "rt/Value.h"

namespace rt {
class BitmapData;
}

// One rasterised piece of art: the bitmap and where it lies relative to the element's design
// position, in pixels.
//
// Make draws a spec (rt::Value [maker, ...], the maker returning a display object drawn in design
// units) at OGlobal::Scale() x scale into a bitmap whose edges are whole pixels. With b the art's
// bounds in pixels (filters not counted), placed at (x, y) x Scale:
//   canvas = int(b.width + 4 + 2 margin) x int(b.height + 4 + 2 margin), fx = floor(b.x);
//   the art is drawn translated by (1 + margin - fx, ...) without smoothing;
//   iX = fx - x Scale - 1 - margin (likewise iY), iWidth x iHeight = b.width x b.height.
// So an element at (x, y) puts the bitmap's left edge at the whole pixel fx - 1 - margin, and the art
// shows exactly where it was drawn. Art with empty bounds (or a spec that makes nothing) gives a
// transparent canvas of 4 + 2 margin pixels square.
//
// The art object the spec hands back is changed by the rasterising: it is left scaled by
// Scale x scale and moved by (x, y) x Scale, and its own position is multiplied by the scale.
class OBM {
public:
    explicit OBM(std::shared_ptr<rt::BitmapData> bitmap = nullptr, double x = 0, double y = 0, double width = 0,
                 double height = 0);

    static std::shared_ptr<OBM> Make(const rt::Value& spec, double scale = 1, double x = 0, double y = 0,
                                     double margin = 0);
    // The same canvas with the fill bitmap's repeating pattern cut to the art's silhouette.
    static std::shared_ptr<OBM> MakeFill(const rt::Value& spec, double scale, std::shared_ptr<rt::BitmapData> fill,
                                         double x = 0, double y = 0, double margin = 0);

    // A new record with a pixel copy of the bitmap.
    std::shared_ptr<OBM> Clone() const;

    // Width and height in pixels of the art as drawn, margins and padding not counted.
    double iWidth;
    double iHeight;
    // Offset in pixels of the bitmap's left and top edges from the element's position in pixels.
    double iX;
    double iY;
    std::shared_ptr<rt::BitmapData> iBM;
};
