// Every caption of every screen, in every shipped language and at a large and a small stage, stands
// out from what lies directly behind it by at least 3:1, the contrast ratio that WCAG asks of large
// text (relative luminance of sRGB colours, (lighter + 0.05) / (darker + 0.05)).
//
// Each screen is built three times, as the snapshot tests build it, with the "GEL" look wrapped in a
// probe: once as a player sees it; once with every text replaced by what lies behind its glyphs
// (nothing, or the dim plate its look lays beneath it); and once with every text drawn as an opaque
// mark of its own colour where its glyphs are solid, glows and shadows left out, which tells the
// pixels of each caption's glyphs. For each caption the measure takes the median luminance of what
// lies behind its glyphs and the quartile of its glyphs' luminance nearest to that median: three
// quarters of the glyph pixels stand out from the background at least as much as the figure. Captions
// are the texts drawn through the look (headers, buttons, lists, sliders, counters); the name field's
// live text is not among them.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "GL.h"
#include "UILayoutFixture.h"
#include "engine/display/ODisplay.h"
#include "engine/display/OSprite.h"
#include "engine/display/effects/OEffectGelSimple.h"
#include "engine/display/effects/OEffects.h"
#include "engine/interface/OBackground.h"
#include "engine/interface/elements/OCounter.h"
#include "engine/interface/elements/OListBox.h"
#include "main/objects/digits_panel/OGDigitsPanel.h"
#include "main/objects/olevels/OEmbedsLevels.h"
#include "main/windows/OWInstruction.h"
#include "rt/BitmapData.h"
#include "rt/Graphics.h"
#include "rt/Shape.h"

namespace {

constexpr double LEAST_CONTRAST = 3;
// A caption with fewer solid glyph pixels than this (a lone full stop at a small size) is not measured.
constexpr std::size_t LEAST_PIXELS = 12;
// Glyph pixels at least this opaque are the caption's own colour; the edges blend with what is behind.
constexpr std::uint32_t SOLID_ALPHA = 255;

enum class Drawing { Seen, Behind, Marked };

// Wraps the real look: texts drawn as seen, as what lies behind their glyphs (nothing, or the dim plate
// of a message over the picture), or as solid marks of a colour of their own.
struct CaptionProbe : OEffect {
    explicit CaptionProbe(std::shared_ptr<OEffectGelSimple> look) : look_(std::move(look)) {}

    void Init(std::string_view colour, std::string_view filter, double strength) override {
        look_->Init(colour, filter, strength);
    }
    std::shared_ptr<OBM> Apply(const rt::Value& spec, double scale, double x, double y) override {
        auto art = look_->Apply(spec, scale, x, y);
        const rt::Value& maker = spec[0];
        const bool text = maker == ODisplay::SpriteText() || maker == ODisplay::SpriteTextInRect() ||
                          maker == ODisplay::SpriteTextAlign();
        if (!text || drawing == Drawing::Seen || !art || !art->iBM) return art;
        const bool behind = drawing == Drawing::Behind;
        // Behind: the plate is black at its opacity all over the canvas. Marked: a new opaque colour,
        // the multiplier scattering neighbouring counts far apart.
        const std::uint32_t fill = behind ? std::uint32_t(std::lround(look_->iPlate() * 255)) << 24
                                          : 0xFF000000u | (++count_ * 2654435761u & 0xFFFFFFu);
        if (!behind) captions[fill] = spec[4].toString();
        rt::PixelView pixels = art->iBM->pixels();
        for (int row = 0; row < pixels.height; ++row) {
            for (int column = 0; column < pixels.width; ++column) {
                std::uint32_t& pixel = pixels.at(column, row);
                pixel = behind || pixel >> 24 >= SOLID_ALPHA ? fill : 0;
            }
        }
        art->iBM->markChanged();
        return art;
    }

    Drawing drawing = Drawing::Seen;
    std::map<std::uint32_t, std::string> captions;

private:
    std::shared_ptr<OEffectGelSimple> look_;
    std::uint32_t count_ = 0;
};

double Luminance(std::uint32_t pixel) {
    auto linear = [](std::uint32_t channel) {
        double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(pixel >> 16 & 0xFF) + 0.7152 * linear(pixel >> 8 & 0xFF) + 0.0722 * linear(pixel & 0xFF);
}

double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

double Quantile(std::vector<double> values, double q) {
    auto at = values.begin() + static_cast<std::ptrdiff_t>(q * double(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

struct Frame {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

struct Stage {
    int width, height;
};
// The desktop window at its default size, and the smallest that the options offer.
const Stage STAGES[] = {{1280, 800}, {640, 480}};

// A language and a stage size; each test measures every screen in it.
struct Case {
    ShippedLanguage language;
    Stage stage;
};
std::string Describe(const Case& c) {
    return std::string(c.language.id) + "_" + std::to_string(c.stage.width) + "x" + std::to_string(c.stage.height);
}
void PrintTo(const Case& c, std::ostream* out) { *out << Describe(c); }
std::string CaseName(const testing::TestParamInfo<Case>& info) { return Describe(info.param); }
std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const Stage& stage : STAGES) {
        for (const ShippedLanguage& language : SHIPPED_LANGUAGES) cases.push_back({language, stage});
    }
    return cases;
}

class CaptionContrast : public UILayoutFixture, public testing::WithParamInterface<Case> {
public:
    using UILayoutFixture::Show;
    using UILayoutFixture::layer;
    using Screen = std::function<void(CaptionContrast&)>;

    void SetUp() override {
        UILayoutFixture::SetUp();
        real_ = std::dynamic_pointer_cast<OEffectGelSimple>(OEffects::GetEffect("GEL"));
        ASSERT_NE(real_, nullptr);
        probe_ = std::make_shared<CaptionProbe>(real_);
        OEffects::RegisterEffect("GEL", probe_);
        SwitchToOnly(GetParam().language);
    }
    void TearDown() override {
        OEffects::RegisterEffect("GEL", real_);
        UILayoutFixture::TearDown();
    }

    // Helpers of the screens; what they show goes when the stage closes.
    static void Reveal(const std::shared_ptr<rt::DisplayObject>& element) {
        OIObject::SetDisplayVisible(*element, true);
    }
    static void RevealAll(const std::shared_ptr<AnyOwner>& owner) {
        for (int i = 0; i < owner->numChildren(); ++i) Reveal(owner->getChildAt(i));
    }
    static void Count(const std::shared_ptr<rt::DisplayObject>& counter, int value) {
        auto typed = std::dynamic_pointer_cast<OCounter>(counter);
        ASSERT_NE(typed, nullptr);
        typed->prAnimationEnabled(false);
        typed->prValue(value);
    }
    // A white area the size of the play field, the brightest picture a message can stand over.
    void WhiteField() {
        auto shape = std::make_shared<rt::Shape>();
        const double side = 600 * OGlobal::Scale();
        shape->graphics().beginFill(0xFFFFFF);
        shape->graphics().drawRect(0, 0, side, side);
        layer->addChild(shape);
    }
    // A window of the program itself.
    void Open(std::shared_ptr<OIObject> window) {
        layer->addChild(window);
        windows_.push_back(std::move(window));
    }
    // A message of the play screen placed over the field as the play screen places it, on its plate
    // when it stands over the picture.
    void Message(const rt::Value& table, bool plated = false) {
        auto message = Show(table, false);
        RevealAll(message);
        message->Pos(0, 300 - message->prHeight() / 2);
        if (plated) GL::PlateBehind(*std::dynamic_pointer_cast<rt::DisplayObjectContainer>(message->getChildAt(0)));
    }

protected:
    // The screen built on a fresh stage over the program's tiled background and drawn; the frame as a player sees it is also written as
    // contrast-<language>-<stage width>-<screen>.png into the artefacts folder.
    Frame Draw(const Screen& screen, Drawing drawing, const std::string& name) {
        probe_->drawing = drawing;
        OGlobal::ClearLocalCache();
        OpenStage(GetParam().stage.width, GetParam().stage.height);
        layer->addChild(std::make_shared<OBackground>(std::vector<rt::Value>{UI::OBG02}));
        screen(*this);
        host->runFrames(20);
        const rt::PixelView pixels = host->frame().pixels();
        Frame frame{pixels.width, pixels.height, {}};
        for (int y = 0; y < pixels.height; ++y)
            frame.pixels.insert(frame.pixels.end(), pixels.row(y), pixels.row(y) + pixels.width);
        if (drawing == Drawing::Seen) {
            std::filesystem::create_directories(ZORBINTH_ARTEFACTS_DIR);
            host->writeSnapshot(ZORBINTH_ARTEFACTS_DIR "/contrast-" + std::string(GetParam().language.id) + "-" +
                                std::to_string(frame.width) + "-" + name + ".png");
        }
        for (auto& window : windows_) window->Free();
        windows_.clear();
        CloseStage();
        return frame;
    }

    // Measures every caption of the screen; each one below the least contrast is a failure.
    void Measure(const std::string& name, const Screen& screen) {
        probe_->captions.clear();
        const Frame seen = Draw(screen, Drawing::Seen, name);
        const Frame behind = Draw(screen, Drawing::Behind, name);
        const Frame marked = Draw(screen, Drawing::Marked, name);
        struct Glyphs {
            std::vector<double> caption, behind;
            int left = 1 << 30, top = 1 << 30;
        };
        std::map<std::uint32_t, Glyphs> glyphs;
        for (int y = 0; y < marked.height; ++y) {
            for (int x = 0; x < marked.width; ++x) {
                const std::uint32_t mark = marked.At(x, y);
                if (!probe_->captions.contains(mark) || behind.At(x, y) == mark) continue;
                Glyphs& found = glyphs[mark];
                found.caption.push_back(Luminance(seen.At(x, y)));
                found.behind.push_back(Luminance(behind.At(x, y)));
                found.left = std::min(found.left, x);
                found.top = std::min(found.top, y);
            }
        }
        int measured = 0;
        for (const auto& [mark, found] : glyphs) {
            if (found.caption.size() < LEAST_PIXELS) continue;
            ++measured;
            const double background = Quantile(found.behind, 0.5);
            const bool lighter = Quantile(found.caption, 0.5) > background;
            const double caption = Quantile(found.caption, lighter ? 0.25 : 0.75);
            const double contrast = Contrast(caption, background);
            EXPECT_GE(contrast, LEAST_CONTRAST)
                << name << ": \"" << probe_->captions[mark] << "\" at (" << found.left << ", " << found.top
                << "), " << found.caption.size() << " glyph pixels";
        }
        EXPECT_GT(measured, 0) << name << " shows no caption";
    }

private:
    std::shared_ptr<OEffectGelSimple> real_;
    std::shared_ptr<CaptionProbe> probe_;
    std::vector<std::shared_ptr<OIObject>> windows_;
};

using Screens = std::vector<std::pair<std::string, CaptionContrast::Screen>>;

// The screens as the snapshot tests build them, with values in every field that shows one.
Screens AllScreens() {
    using F = CaptionContrast;
    Screens screens = {
        {"main-menu",
         [](F& f) {
             UI::OWMenu[0].asArray().set(4, SStrings::getString("strWelcome") + "   PLAYER12345");
             F::Count(f.Show(UI::OWMenu)->Field("iCPlayers"), 1234);
         }},
        {"options",
         [](F& f) {
             UI::OWOptions[0].asArray().set(2, 420);
             UI::OWOptions[5].asArray().set(11, 190);
             UI::OWOptions[6].asArray().set(8, 260);
             UI::OWOptions[7].asArray().set(8, 260);
             auto options = f.Show(UI::OWOptions, true);
             std::dynamic_pointer_cast<OListBox>(options->Field("iSound"))->prCurrentInd(6);
             OIObject::SetDisplayVisible(*options->Field("iResolution"), false);
             OIObject::SetDisplayVisible(*options->Field("iFullScreen"), false);
             F::Reveal(options->Field("iLanguageChange"));
             F::Reveal(options->Field("iPoweredBy"));
         }},
        {"high-scores",
         [](F& f) {
             for (int line = 0; line < 5; ++line) {
                 UI::OWHighScoreLocal[2 * line].asArray().set(5, "PLAYER" + std::to_string(line));
                 UI::OWHighScoreLocal[2 * line + 1].asArray().set(5, std::to_string(98765 - 12345 * line));
             }
             f.Show(UI::OWHighScores, true);
         }},
        {"play-column",
         [](F& f) {
             auto game = f.Show(UI::OWGame);
             F::RevealAll(game);
             F::Count(game->Field("iScoreCounter"), 12345);
             F::Count(game->Field("iLevelCounter"), 7);
             F::Count(game->Field("iScoreCounterO"), 9870);
             f.Show(UI::OWInfoPConnect)->Pos(600, 100);
             auto panel = std::make_shared<OGDigitsPanel>(OEmbedsLevels::LEVELS()[0][2], OGDigitsPanel::RemovalEffect::Off);
             panel->Pos(603, 310);
             f.layer->addChild(panel);
         }},
        {"info-panel-texts",
         [](F& f) {
             f.Show(UI::OWInfoPUserNotFound)->Pos(600, 0);
             f.Show(UI::OWInfoP)->Pos(600, 250);
             f.Show(UI::OWInfoPPlayer)->Pos(600, 350);
         }},
        // The clock with its red background, as a miss shows it.
        {"clock-after-a-miss",
         [](F& f) {
             auto timer = f.Show(UI::OGTimer);
             timer->Pos(610, 60);
             F::RevealAll(timer);
             OIObject::SetDisplayVisible(*timer->Field("iFreeze"), false);
             const char* digits[] = {"iMinuteCounter1", "iMinuteCounter2", "iSecondCounter1", "iSecondCounter2"};
             for (int i = 0; i < 4; ++i) F::Count(timer->Field(digits[i]), 2 * i + 1);
         }},
        {"opponent",
         [](F& f) {
             UI::OWGameNewLevel[0].asArray().set(4, SStrings::getString("strLevel") + "  1");
             UI::OWGameNewLevel[2].asArray().set(4, "GHOSTPLAYER");
             f.Message(rt::Value::array({UI::OWGameNewLevelWithOpponent}));
         }},
        {"connection", [](F& f) { f.Message(rt::Value::array({UI::OWGameConnection})); }},
        {"goal", [](F& f) { f.Message(rt::Value::array({UI::OWGameGoal})); }},
        {"pause", [](F& f) { f.Message(rt::Value::array({UI::OWGameP})); }},
        {"loading", [](F& f) { f.Show(UI::OWLoadProgress)->Pos(200, 250); }},
        // The messages that stand over the picture, over its brightest possible part.
        {"level-complete",
         [](F& f) {
             f.WhiteField();
             f.Message(rt::Value::array({UI::OWGameCL}), true);
         }},
        {"time-is-up",
         [](F& f) {
             f.WhiteField();
             f.Message(rt::Value::array({UI::OWGameNCL}), true);
         }},
        {"penalty",
         [](F& f) {
             f.WhiteField();
             auto label = f.Show(UI::OGInfo);
             F::RevealAll(label);
             label->Pos(150, 300);
         }},
        {"results",
         [](F& f) {
             UI::OWResultsRaiting[1].asArray().set(4, "23456");
             auto results = f.Show(UI::OWResults);
             F::RevealAll(results);
             results->PosCenter();
         }},
    };
    screens.emplace_back("instructions-window", [](F& f) { f.Open(New<OWInstruction>()); });
    for (const char* dialog : {"OWChoosePlayer", "OWEnterName", "OWLanguageParam", "OWInGameMenuParamBig",
                               "OWCloseApp", "OWCommingSoon", "OWDeletePlayerConfirm", "OWDeleteScoresConfirm",
                               "OWExitApplicationConfirm", "OWInstructions"}) {
        screens.emplace_back(dialog, [dialog](F& f) {
            auto shown = f.Show(*UI::FindSlot(dialog), true);
            if (auto list = std::dynamic_pointer_cast<OListBox>(shown->Field("iListBox")))
                list->prLBParams(rt::Value::array({"ALICE", "BOB", "CHARLOTTE", "DMITRI"}));
            if (auto count = shown->Field("iCount")) F::Count(count, 9);
        });
    }
    return screens;
}

TEST_P(CaptionContrast, EveryScreen) {
    for (const auto& [name, screen] : AllScreens()) Measure(name, screen);
}

INSTANTIATE_TEST_SUITE_P(Languages, CaptionContrast, testing::ValuesIn(Cases()), CaseName);

}  // namespace
