// The skin's bitmaps of library art: plain rasterising, stretched or not, and scaled copies.
#include <cmath>
#include <memory>

#include "GL.h"
#include "GLRows.h"
#include "engine/display/OBitmap.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/DisplayObject.h"

const rt::Value& GL::MakeBitmapFromLib() {
    static const rt::Value maker = gl::Maker([](const rt::Value& row) {
        double w = gl::Number(row, 1), h = gl::Number(row, 2);
        auto bitmap = OBitmap::MakeTmp(row[3], 1, gl::Snap(row[4]), gl::Snap(row[5]));
        bitmap->setSmoothing(true);
        // The art's own size in design units; the stretch covers w x h with the art, margin and all.
        if (w != 0 && h != 0 && bitmap->prWidth() > 0 && bitmap->prHeight() > 0) {
            bitmap->setScaleX(w / bitmap->prWidth());
            bitmap->setScaleY(h / bitmap->prHeight());
        }
        return bitmap;
    });
    return maker;
}

std::shared_ptr<rt::Bitmap> GL::ScaleBitmap(rt::DisplayObject& object, double scale) {
    if (auto* bitmap = dynamic_cast<rt::Bitmap*>(&object)) bitmap->setSmoothing(true);
    auto canvas = std::make_shared<rt::BitmapData>(static_cast<int>(std::ceil(object.width() * scale)),
                                                   static_cast<int>(std::ceil(object.height() * scale)), true, 0);
    rt::BitmapData::DrawOptions options;
    options.matrix = rt::Matrix::scaling(scale, scale);
    options.smoothing = true;
    canvas->draw(object, options);
    return std::make_shared<rt::Bitmap>(canvas);
}
