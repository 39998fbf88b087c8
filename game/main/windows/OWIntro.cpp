/*
 * Plays a fade sequence as a small state machine that Step() advances once per frame event.
 * iFrames counts the frames spent in the current state, and Next() changes the state and restarts
 * that count together. The fade methods return true once their parts are done, and that moves the
 * sequence on. Hide() ends it, reached from the last fade or from a press.
 */
#include "main/windows/OWIntro.h"

#include <algorithm>

#include "UI.h"
#include "engine/core/OGlobal.h"
#include "engine/display/ODisplay.h"
#include "engine/interface/FieldTable.h"

namespace {

// The child specs of the hit area: one rectangle of the design area at the current scale (the table
// was built before the scale was known).
rt::Value fullScreenRectangle() {
    double scale = OGlobal::Scale();
    return rt::Value::array({rt::Value::array(
        {ODisplay::SpriteRect(), OGlobal::DESIGN_WIDTH * scale, OGlobal::DESIGN_HEIGHT * scale})});
}

// Replaces cell 1 of the first row in the table passed in, not in a copy made here. A table
// without such a row or cell comes back unchanged.
rt::Value withFullScreenHit(const rt::Value& table) {
    if (table.isArray() && table.asArray().size() > 0 && table[0].isArray() &&
        table[0].asArray().size() > 1) {
        table[0].asArray().set(1, fullScreenRectangle());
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
    // iHit is not among Letters(), so its alpha is left alone.
    for (auto* part : Letters()) part->setAlpha(0);
    State(stBeforeShow);
}

// FadeInTitle() relies on this order, header and footer before the title's children, to find the
// first letter. Missing parts are left out, and the raw pointers own nothing.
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
    // A missing part counts as shown, so its state passes in one frame instead of never ending.
    if (!part) return true;
    part->setAlpha(std::min(1.0, part->alpha() + FADE_IN));
    return part->alpha() >= 1;
}

void OWIntro::OnEnterFrame(rt::Event&) { Step(); }

void OWIntro::Next(int state) {
    State(state);
    iFrames = 0;
}

void OWIntro::Step() {
    ++iFrames;
    switch (State()) {
        case stBeforeShow:
            if (iFrames >= PAUSE_BEFORE) Next(stShowHeader);
            break;
        case stShowHeader:
            if (FadeIn(iHeader.get())) Next(stShowFooter);
            break;
        case stShowFooter:
            if (FadeIn(iFooter.get())) Next(stShowName);
            break;
        case stShowName:
            if (FadeInTitle()) Next(stNormal);
            break;
        case stNormal:
            if (iFrames >= PAUSE_SHOWN) Next(stHide);
            break;
        case stHide:
            if (FadeOut()) Hide();
            break;
        default: break;
    }
}

// Each letter starts LETTER_DELAY frames after the one before; true once all are shown.
bool OWIntro::FadeInTitle() {
    auto parts = Letters();
    std::size_t first = (iHeader ? 1 : 0) + (iFooter ? 1 : 0);
    bool shown = true;
    for (std::size_t i = first; i < parts.size(); ++i) {
        // With a delay of 12 the first letter starts at frame 1, the second at 13 and the third at
        // 25.
        bool started = iFrames > int(i - first) * LETTER_DELAY;
        // FadeIn() must stand before shown: the other way round, one unfinished letter would keep
        // the later ones from fading.
        shown = (started && FadeIn(parts[i])) && shown;
    }
    return shown;
}

bool OWIntro::FadeOut() {
    bool gone = true;
    for (auto* part : Letters()) {
        part->setAlpha(std::max(0.0, part->alpha() - FADE_OUT));
        gone = gone && part->alpha() <= 0;
    }
    return gone;
}

void OWIntro::Hide() {
    State(stInvisible);
    prVisible(false);
}

void OWIntro::OnMouseDown(rt::Event& event) {
    OWindow::OnMouseDown(event);
    // stHide is not listed, so a press during the fade-out cuts it short.
    if (State() == stBeforeShow || State() == stShowHeader || State() == stInvisible) return;
    Hide();
}

void OWIntro::Free() {
    iHit.reset();
    iHeader.reset();
    iFooter.reset();
    iGameName.reset();
    OWindow::Free();
}
