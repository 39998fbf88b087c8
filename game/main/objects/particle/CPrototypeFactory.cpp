#include "main/objects/particle/CPrototypeFactory.h"

#include <algorithm>

#include "GL.h"
#include "UI.h"
#include "engine/core/OGlobal.h"
#include "engine/display/OBM.h"
#include "engine/display/ODisplay.h"
#include "engine/display/effects/OEffects.h"
#include "rt/Sprite.h"

namespace {

constexpr double FONT_SIZE = 30;
constexpr const char* FILTER = "text 30";

// The number in the game font, centred on the origin of a holder of its own.
std::shared_ptr<rt::Sprite> centredText(const std::string& number) {
    auto holder = std::make_shared<rt::Sprite>();
    auto text = ODisplay::MakeArt(rt::Value::array({ODisplay::SpriteText(), UI::OFont, FONT_SIZE, 0, number}));
    if (!text) return holder;
    text->setX(-text->width() / 2);
    text->setY(-text->height() / 2);
    holder->addChild(text);
    return holder;
}

// The number's bitmaps in the first `count` colours.
std::vector<std::shared_ptr<OBM>> bitmapsOf(const std::string& number, int count) {
    const rt::Value holder(std::static_pointer_cast<rt::DisplayObject>(centredText(number)));
    std::vector<std::shared_ptr<OBM>> bitmaps;
    for (int c = 0; c < count; ++c) {
        bitmaps.push_back(OEffects::Apply(holder, 1, "GEL", UI::iGameColor[c].toString(), FILTER));
    }
    return bitmaps;
}

int colourCount(int colours) {
    return std::clamp(colours, 0, UI::iGameColor.isArray() ? int(UI::iGameColor.asArray().size()) : 0);
}

}  // namespace

// The look is applied without the effect cache: its key is the text form of the element, under which
// every holder looks alike, so every number would get the first one's bitmaps.
void CPrototypeFactory::_createDigitParticleBitmaps(int colours, const std::vector<std::string>& numbers) {
    GL::iRegistered();
    if (aListParticle.empty() || iScale != OGlobal::Scale()) {
        aListParticle.clear();
        iScale = OGlobal::Scale();
    }
    const int count = colourCount(colours);
    for (const std::string& number : numbers) aListParticle[number] = bitmapsOf(number, count);
}

void CPrototypeFactory::PrepareDigitParticleBitmaps(int colours, const std::vector<std::string>& numbers) {
    GL::iRegistered();
    const int count = colourCount(colours);
    OEffects::Prepare([&] {
        for (const std::string& number : numbers) bitmapsOf(number, count);
    });
}
