#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "rt/EventDispatcher.h"
#include "rt/Sprite.h"

namespace rt {
class Bitmap;
class BitmapData;
class TextField;
}  // namespace rt

// A tuning panel of 70 x 100 stage pixels, unscaled: four lines of text (frame rate, frame time,
// memory, highest memory) above a graph that scrolls one pixel left every second and plots a dot of
// each. It runs while it is on the stage; removed, it stops and lets its parts go. A click on its
// upper half raises the stage's frame rate by 1, on its lower half lowers it. At most one exists:
// making one takes the previous one off its parent.
class OStats : public rt::Sprite {
public:
    static constexpr int WIDTH = 70;
    static constexpr int HEIGHT = 100;
    static constexpr int GRAPH_HEIGHT = 50;

    OStats();
    ~OStats() override;

private:
    void Start();
    void Stop();
    void OnFrame();
    void Sample(std::int64_t now, std::int64_t frameMs);
    void Plot(double height, std::uint32_t rgb);
    void OnClick(rt::Event& event);
    std::string FrameRateLine() const;
    void ShowLines();

    std::shared_ptr<rt::TextField> iText;
    std::shared_ptr<rt::BitmapData> iGraph;
    std::shared_ptr<rt::Bitmap> iGraphView;
    rt::EventDispatcher::ListenerId iFrameListener = 0;
    rt::EventDispatcher::ListenerId iClickListener = 0;
    int iFrames = 0;
    int iShownFrames = 0;
    std::int64_t iLastFrameMs = 0;
    std::int64_t iLastSampleMs = 0;
    std::int64_t iFrameMs = 0;
    double iMemory = 0;
    double iMaxMemory = 0;
};
