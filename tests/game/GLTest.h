#pragma once
// A fixture for the skin's makers: the widget fixture (fonts, the font carrier, the gel presets, a
// headless host whose stage sets the design scale, a recording window) with the "GEL" look wrapped in
// a recorder, which notes every part a maker has drawn (spec, colour, filter, strength, scale and
// place) and then draws it in the real look. The art registry reads the shipped art folder.
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/effects/OEffects.h"
#include "game/engine/interface/elements/WidgetTest.h"
#include "rt/ArtRegistry.h"

struct LookRecorder : OEffect {
    struct Part {
        rt::Value spec;
        std::string colour, filter;
        double strength, scale, x, y;
        double Cell(int index) const { return spec[index].toNumber(); }
    };

    explicit LookRecorder(std::shared_ptr<OEffect> look) : look_(std::move(look)) {}

    void Init(std::string_view colour, std::string_view filter, double strength) override {
        colour_ = colour;
        filter_ = filter;
        strength_ = strength;
        look_->Init(colour, filter, strength);
    }
    std::shared_ptr<OBM> Apply(const rt::Value& spec, double scale, double x, double y) override {
        parts.push_back({spec, colour_, filter_, strength_, scale, x, y});
        return look_->Apply(spec, scale, x, y);
    }

    // The parts whose spec is made by that spec maker, in the order drawn.
    std::vector<Part> Of(const rt::Value& specMaker) const {
        std::vector<Part> found;
        for (const Part& part : parts) {
            if (part.spec[0] == specMaker) found.push_back(part);
        }
        return found;
    }
    // The one text part ([maker, font, size, spacing, text, ...]) drawn since the last Clear.
    const Part& Text() const {
        for (const Part& part : parts) {
            const rt::Value& maker = part.spec[0];
            if (maker == ODisplay::SpriteText() || maker == ODisplay::SpriteTextInRect() ||
                maker == ODisplay::SpriteTextAlign())
                return part;
        }
        static const Part none{};
        ADD_FAILURE() << "no text was drawn";
        return none;
    }

    std::vector<Part> parts;

private:
    std::shared_ptr<OEffect> look_;
    std::string colour_, filter_;
    double strength_ = 1;
};

class GLTest : public WidgetTest {
protected:
    GLTest() {
        rt::ArtRegistry::instance().setArtDirectory(ZORBINTH_DATA_DIR "/art");
        OEffects::RegisterEffect("GEL", look_);
    }
    ~GLTest() override { OEffects::RegisterEffect("GEL", real_); }

    // Builds a row of the cells followed by the name "", index 0 and visibility, and adds what it
    // built to the window.
    template <class T = rt::DisplayObject>
    std::shared_ptr<T> Make(std::initializer_list<rt::Value> cells) {
        rt::Value row = rt::Value::array(cells);
        for (rt::Value cell : {rt::Value(""), rt::Value(0), rt::Value(true)}) row.asArray().push(cell);
        auto built = ElementRow::Build(row);
        Window().addChild(built);
        auto typed = std::dynamic_pointer_cast<T>(built);
        EXPECT_TRUE(typed) << "the maker built another kind of element";
        return typed;
    }

    LookRecorder& Look() { return *look_; }

private:
    std::shared_ptr<OEffect> real_ = (GL::iRegistered(), OEffects::GetEffect("GEL"));
    std::shared_ptr<LookRecorder> look_ = std::make_shared<LookRecorder>(real_);
};
