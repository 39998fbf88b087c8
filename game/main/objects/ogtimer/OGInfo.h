#pragma once
// The layer of penalty labels over the play field: each miss floats a copy of the label "Time - 10"
// (the first row of UI::OGInfo) up from the point of the miss while it fades out, 2 units up and
// 0.025 of alpha less per logic run, so that it is gone after 40 runs, 80 units higher. Labels in
// flight move on their own; late frames are caught up.
#include <memory>
#include <vector>

#include "engine/display/OBitmap.h"
#include "engine/interface/OIObject.h"

class OGInfo : public OIObject {
public:
    static constexpr int stNormal = 0;  // no label in flight
    static constexpr int stShow = 1;    // labels rising
    // How far inside an edge a label that would pass it is put.
    static constexpr double EDGE_MARGIN = 10;

    // The area the labels fly in, in design units.
    OGInfo(double width, double height);

    // Builds the label template.
    void Init() override;
    // Starts a label with its top-left corner at (x, y) of the area; a label that would start before
    // the area or end past it is moved EDGE_MARGIN units inside that edge. The labels rise from the
    // next logic run on.
    void AddInfo(double x, double y);
    void OnEnterFrame(rt::Event& event) override;
    void Free() override;

    std::size_t LabelCount() const { return iLabels.size(); }
    const std::shared_ptr<OBitmap>& Label(std::size_t index) const { return iLabels.at(index).bitmap; }

private:
    struct Flight {
        std::shared_ptr<OBitmap> bitmap;
        int alpha;  // thousandths, so that 40 runs take it exactly to 0
    };

    // One run of every label: up and fainter; a label faded out leaves.
    void StepLabels();

    double iWidth, iHeight;
    std::shared_ptr<OBitmap> iTemplate;
    std::vector<Flight> iLabels;
};
