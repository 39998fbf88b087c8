/*
 * Hands the registry a factory function rather than a finished object: every call builds a new
 * sprite with its own text field, so changes to one carrier's field leave later carriers
 * untouched.
 */
#include "ArtSymbols.h"

#include <memory>
#include <string>

#include "rt/ArtRegistry.h"
#include "rt/Fonts.h"
#include "rt/Sprite.h"
#include "rt/TextField.h"

namespace {

std::shared_ptr<rt::DisplayObject> MakeFontCarrier() {
    rt::TextFormat format;
    format.font = std::string(rt::Fonts::DEFAULT_FAMILY);
    format.color = 0;
    auto field = std::make_shared<rt::TextField>();
    field->setDefaultTextFormat(format);
    auto carrier = std::make_shared<rt::Sprite>();
    carrier->addChild(field);
    return carrier;
}

}  // namespace

void ArtSymbols::Define() { rt::ArtRegistry::instance().define(FONT, MakeFontCarrier); }
