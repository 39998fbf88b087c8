#include "engine/display/OBM.h"

#include <cmath>

#include "engine/core/OGlobal.h"
#include "engine/display/ODisplay.h"
#include "rt/BitmapData.h"
#include "rt/Sprite.h"

OBM::OBM(std::shared_ptr<rt::BitmapData> bitmap, double x, double y, double width, double height)
    : iWidth(width), iHeight(height), iX(x), iY(y), iBM(std::move(bitmap)) {}

std::shared_ptr<OBM> OBM::Make(const rt::Value& spec, double scale, double x, double y, double margin) {
    rt::Sprite holder;
    double gx = x * OGlobal::Scale(), gy = y * OGlobal::Scale();
    rt::Rectangle bounds{gx, gy, 0, 0};
    if (auto art = ODisplay::MakeArt(spec)) {
        art->setScale(OGlobal::Scale() * scale);
        art->setX(art->x() * OGlobal::Scale() + gx);
        art->setY(art->y() * OGlobal::Scale() + gy);
        holder.addChild(art);
        bounds = art->getBounds(&holder);
    }
    int width = static_cast<int>(bounds.width + 4 + 2 * margin);
    int height = static_cast<int>(bounds.height + 4 + 2 * margin);
    double fx = std::floor(bounds.x), fy = std::floor(bounds.y);
    auto bitmap = std::make_shared<rt::BitmapData>(width, height, true, 0);
    rt::BitmapData::DrawOptions options;
    options.matrix = rt::Matrix::translation(1 + margin - fx, 1 + margin - fy);
    bitmap->draw(holder, options);
    return std::make_shared<OBM>(bitmap, fx - gx - 1 - margin, fy - gy - 1 - margin, bounds.width, bounds.height);
}

std::shared_ptr<OBM> OBM::Clone() const {
    return std::make_shared<OBM>(iBM ? iBM->clone() : nullptr, iX, iY, iWidth, iHeight);
}
