/*
 * Copies one template label per miss and flies the copies. Init has to find a bitmap row first, or
 * AddInfo does nothing. AddInfo enters each copy both as a child and in the flight list;
 * OnEnterFrame steps that list in stShow, and a label leaves both in the run its alpha reaches 0.
 */
#include "main/objects/ogtimer/OGInfo.h"

#include <algorithm>

#include "UI.h"
#include "engine/display/ElementRow.h"
#include "rt/Trace.h"

namespace {

constexpr int FULL_ALPHA = 1000;
constexpr int ALPHA_STEP = 25;
constexpr double RISE_STEP = 2;

// The coordinate of a label of that size along one side of the area: one that starts before the
// area moves `margin` inside its start, one whose end passes the area moves `margin` inside its end.
double KeptInside(double position, double size, double area, double margin) {
    // The end check comes last and wins for an oversized label: size 95 at -3 in area 100 goes to
    // 10, then to 100 - 95 - 10 = -5.
    if (position < 0) position = margin;
    if (position + size > area) position = area - size - margin;
    return position;
}

}  // namespace

OGInfo::OGInfo(double width, double height) : iWidth(width), iHeight(height) {}

void OGInfo::Init() {
    OIObject::Init();
    if (UI::OGInfo.isArray() && UI::OGInfo.asArray().size() > 0)
        iTemplate = std::dynamic_pointer_cast<OBitmap>(ElementRow::Build(UI::OGInfo[0]));
    if (!iTemplate) rt::trace("OGInfo: the penalty label's table holds no bitmap row");
}

void OGInfo::AddInfo(double x, double y) {
    if (!iTemplate) return;
    auto label = std::make_shared<OBitmap>();
    label->CopyFrom(*iTemplate);
    label->Pos(KeptInside(x, label->prWidth(), iWidth, EDGE_MARGIN),
               KeptInside(y, label->prHeight(), iHeight, EDGE_MARGIN));
    label->setVisible(true);
    addChild(label);
    iLabels.push_back({label, FULL_ALPHA});
}

void OGInfo::OnEnterFrame(rt::Event& event) {
    // A run that finds labels in stNormal only switches the state; their first step comes a run
    // later.
    if (iState == stShow) {
        StepLabels();
        if (iLabels.empty()) State(stNormal);
    } else if (!iLabels.empty()) {
        State(stShow);
    }
    OIObject::OnEnterFrame(event);
}

void OGInfo::StepLabels() {
    for (Flight& label : iLabels) {
        label.alpha -= ALPHA_STEP;
        label.bitmap->setAlpha(label.alpha / double(FULL_ALPHA));
        label.bitmap->Move(0, -RISE_STEP);
        if (label.alpha <= 0) removeChild(label.bitmap.get());
    }
    // Erasing inside the loop above would invalidate its iteration.
    std::erase_if(iLabels, [](const Flight& label) { return label.alpha <= 0; });
}

// With the template dropped, a later AddInfo returns at once.
void OGInfo::Free() {
    iLabels.clear();
    iTemplate.reset();
    OIObject::Free();
}
