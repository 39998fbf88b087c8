#include "main/windows/OWIntro.h"

#include <algorithm>

#include "UI.h"
#include "engine/core/OGlobal.h"
#include "engine/display/ElementRow.h"
#include "engine/interface/FieldTable.h"
#include "rt/Sprite.h"

namespace {

// A spec of the full-screen rectangle at the current design scale.
rt::Value fullScreenRectangle() {
    return rt::Value::array({ElementRow::Maker([](const rt::Value&) {
        auto rectangle = std::make_shared<rt::Sprite>();
        rectangle->graphics().beginFill(0x000000);
        rectangle->graphics().drawRect(0, 0, OGlobal::DESIGN_WIDTH * OGlobal::Scale(),
                                       OGlobal::DESIGN_HEIGHT * OGlobal::Scale());
        rectangle->graphics().endFill();
        return rectangle;
    })});
}

rt::Value withFullScreenHit(const rt::Value& table) {
    if (table.isArray() && table.asArray().size() > 0 && table[0].isArray() && table[0].asArray().size() > 1) {
        table[0].asArray().set(1, rt::Value::array({fullScreenRectangle()}));
    }
    return table;
}

}  // namespace

OWIntro::OWIntro() : OWindow(withFullScreenHit(UI::OWIntroParam)) {}

bool OWIntro::BindField(std::string_view name, std::size_t index, const Element& element) {
    static const FieldTable<OWIntro> fields{{"iHit", &OWIntro::iHit},
                                            {"iHeader", &OWIntro::iHeader},
                                            {"iFooter", &OWIntro::iFooter},
                                            {"iGameName", &OWIntro::iGameName}};
    return fields.Bind(*this, name, index, element) || OWindow::BindField(name, index, element);
}

void OWIntro::Init() {
    OWindow::Init();
    if (iHit) setHitArea(iHit);
    for (auto* part : Letters()) part->setAlpha(0);
    State(stBeforeShow);
}

std::vector<rt::DisplayObject*> OWIntro::Letters() const {
    std::vector<rt::DisplayObject*> parts;
    for (const auto& part : {iHeader, iFooter}) {
        if (part) parts.push_back(part.get());
    }
    if (auto title = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(iGameName)) {
        for (const auto& letter : title->children()) parts.push_back(letter.get());
    }
    return parts;
}

bool OWIntro::FadeIn(rt::DisplayObject* part) {
    if (!part) return true;
    part->setAlpha(std::min(1.0, part->alpha() + FADE_IN));
    return part->alpha() >= 1;
}

void OWIntro::OnEnterFrame(rt::Event&) { Step(); }

void OWIntro::Step() {
    ++iFrames;
    switch (State()) {
        case stBeforeShow:
            if (iFrames >= PAUSE_BEFORE) State(stShowHeader), iFrames = 0;
            break;
        case stShowHeader:
            if (FadeIn(iHeader.get())) State(stShowFooter), iFrames = 0;
            break;
        case stShowFooter:
            if (FadeIn(iFooter.get())) State(stShowName), iFrames = 0;
            break;
        case stShowName: {
            auto parts = Letters();
            std::size_t first = (iHeader ? 1 : 0) + (iFooter ? 1 : 0);
            bool allShown = true;
            for (std::size_t i = first; i < parts.size(); ++i) {
                if (iFrames > int(i - first) * LETTER_DELAY) allShown = FadeIn(parts[i]) && allShown;
                else allShown = false;
            }
            if (allShown) State(stNormal), iFrames = 0;
            break;
        }
        case stNormal:
            if (iFrames >= PAUSE_SHOWN) State(stHide), iFrames = 0;
            break;
        case stHide: {
            bool gone = true;
            for (auto* part : Letters()) {
                part->setAlpha(std::max(0.0, part->alpha() - FADE_OUT));
                gone = gone && part->alpha() <= 0;
            }
            if (gone) {
                State(stInvisible);
                prVisible(false);
            }
            break;
        }
        default: break;
    }
}

void OWIntro::OnMouseDown(rt::Event& event) {
    OWindow::OnMouseDown(event);
    if (State() == stBeforeShow || State() == stShowHeader || State() == stInvisible) return;
    State(stInvisible);
    prVisible(false);
}

void OWIntro::Free() {
    iHit.reset();
    iHeader.reset();
    iFooter.reset();
    iGameName.reset();
    OWindow::Free();
}
