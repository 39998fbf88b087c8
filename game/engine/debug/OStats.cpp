/*
 * Stage events drive the panel: being added runs Start, which builds the parts and two listeners,
 * and being removed runs Stop, which undoes both. In between, OnFrame counts and times frames, and
 * once more than SAMPLE_MS has passed Sample turns the count into new readings and a graph column.
 * The text and graph exist only between Start and Stop, so the methods that draw on them depend on
 * that order.
 */
#include "engine/debug/OStats.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/Clock.h"
#include "rt/Fonts.h"
#include "rt/MouseEvent.h"
#include "rt/Stage.h"
#include "rt/System.h"
#include "rt/TextField.h"
#include "rt/Value.h"

namespace {

constexpr std::uint32_t BACKGROUND = 0x000033;
constexpr std::uint32_t FRAME_RATE_COLOUR = 0xFFFF00;
constexpr std::uint32_t FRAME_TIME_COLOUR = 0x00FF00;
constexpr std::uint32_t MEMORY_COLOUR = 0x00FFFF;
constexpr std::uint32_t MAX_MEMORY_COLOUR = 0xFF0070;
constexpr double MEGABYTES_PER_BYTE = 9.54e-7;
constexpr std::int64_t SAMPLE_MS = 1000;

// The newest panel, not owned; the destructor clears it so that it does not dangle.
OStats* current = nullptr;

std::shared_ptr<rt::TextField> makeText() {
    auto text = std::make_shared<rt::TextField>();
    rt::TextFormat format;
    format.font = std::string(rt::Fonts::DEFAULT_FAMILY);
    format.size = 9;
    format.leading = -2;
    text->setDefaultTextFormat(format);
    text->setMultiline(true);
    text->setWidth(OStats::WIDTH);
    text->setHeight(OStats::GRAPH_HEIGHT);
    text->setMouseEnabled(false);
    return text;
}

// The graph's height of a memory figure.
double memoryHeight(double megabytes) {
    // The fourth root squeezes a wide range into the graph: 100 MB gives about 26.6 - 2 = 24.6
    // pixels, and the cap is reached at 1250 MB.
    return std::min<double>(OStats::GRAPH_HEIGHT, std::sqrt(std::sqrt(megabytes * 5000))) - 2;
}

}  // namespace

OStats::OStats() {
    // The old panel is detached before current changes. If that destroys it, its destructor clears
    // current, and the next line then registers this one.
    if (current && current->parent()) current->parent()->removeChild(current);
    current = this;
    graphics().beginFill(BACKGROUND);
    graphics().drawRect(0, 0, WIDTH, HEIGHT);
    graphics().endFill();
    addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event& e) {
        if (e.target() == this) Start();
    });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, [this](rt::Event& e) {
        if (e.target() == this) Stop();
    });
}

OStats::~OStats() {
    // A panel that has already been replaced must not clear its successor's registration.
    if (current == this) current = nullptr;
}

void OStats::Start() {
    iText = makeText();
    iGraph = std::make_shared<rt::BitmapData>(WIDTH, GRAPH_HEIGHT, false, 0xFF000000 | BACKGROUND);
    iGraphView = std::make_shared<rt::Bitmap>(iGraph);
    iGraphView->setY(GRAPH_HEIGHT);
    addChild(iText);
    addChild(iGraphView);
    // Both clocks start now, so time spent off the stage is not counted as a long frame or sample.
    iLastFrameMs = iLastSampleMs = rt::getTimer();
    iFrameListener = addEventListener(rt::Event::ENTER_FRAME, [this](rt::Event&) { OnFrame(); });
    iClickListener = addEventListener(rt::MouseEvent::CLICK, [this](rt::Event& e) { OnClick(e); });
    // Comes last because it writes into iText.
    ShowLines();
}

void OStats::Stop() {
    // The ids are zeroed as they are handed over, so no stale id remains after the panel stops.
    removeEventListener(std::exchange(iFrameListener, 0));
    removeEventListener(std::exchange(iClickListener, 0));
    removeChildren();
    iText.reset();
    iGraphView.reset();
    iGraph.reset();
}

void OStats::OnFrame() {
    ++iFrames;
    std::int64_t now = rt::getTimer();
    iFrameMs = now - iLastFrameMs;
    iLastFrameMs = now;
    // Runs after the frame has been counted and timed, so the sample includes it. The limit is
    // exclusive: exactly 1000 ms does not sample yet.
    if (now - iLastSampleMs > SAMPLE_MS) Sample(now, iFrameMs);
    ShowLines();
}

void OStats::Sample(std::int64_t now, std::int64_t frameMs) {
    iMemory = std::round(rt::System::processMemory() * MEGABYTES_PER_BYTE * 1000) / 1000;
    iMaxMemory = std::max(iMaxMemory, iMemory);
    // The shift reads from a copy, so source and target pixels do not overlap in one bitmap. The
    // freed right column is then cleared for the new dots.
    auto scrolled = iGraph->clone();
    iGraph->copyPixels(*scrolled, {1, 0, WIDTH - 1, GRAPH_HEIGHT}, {0, 0});
    iGraph->fillRect({WIDTH - 1, 0, 1, GRAPH_HEIGHT}, 0xFF000000 | BACKGROUND);
    double frameRate = stage()->frameRate();
    // The full height stands for the stage's target rate: 30 frames at a rate of 60 give 25
    // pixels. Later dots overwrite earlier ones that fall on the same pixel.
    Plot(std::min<double>(GRAPH_HEIGHT, iFrames / frameRate * GRAPH_HEIGHT), FRAME_RATE_COLOUR);
    // Two milliseconds per pixel, taken from the latest frame alone: 16 ms gives 8 pixels.
    Plot(frameMs / 2.0, FRAME_TIME_COLOUR);
    Plot(memoryHeight(iMemory), MEMORY_COLOUR);
    Plot(memoryHeight(iMaxMemory), MAX_MEMORY_COLOUR);
    iShownFrames = iFrames;
    iFrames = 0;
    iLastSampleMs = now;
}

// A dot in the graph's right column, `height` pixels above its bottom.
void OStats::Plot(double height, std::uint32_t rgb) {
    // Bitmap rows count downwards, so a height of 50 is row 0 and a height of 8 is row 42.
    iGraph->setPixel(WIDTH - 1, static_cast<int>(GRAPH_HEIGHT - height), rgb);
}

void OStats::OnClick(rt::Event& event) {
    auto* click = event.as<rt::MouseEvent>();
    if (!click || !stage()) return;
    // The middle belongs to the upper half: 50 raises the rate, anything above 50 lowers it.
    double change = click->localY() > HEIGHT / 2.0 ? -1 : 1;
    stage()->setFrameRate(stage()->frameRate() + change);
    ShowLines();
}

std::string OStats::FrameRateLine() const {
    double frameRate = stage() ? stage()->frameRate() : 0;
    return "FPS: " + std::to_string(iShownFrames) + " / " + rt::numberToString(frameRate);
}

void OStats::ShowLines() {
    const std::string lines[] = {FrameRateLine(), "MS: " + std::to_string(iFrameMs),
                                 "MEM: " + rt::numberToString(iMemory), "MAX: " + rt::numberToString(iMaxMemory)};
    const std::uint32_t colours[] = {FRAME_RATE_COLOUR, FRAME_TIME_COLOUR, MEMORY_COLOUR, MAX_MEMORY_COLOUR};
    iText->setText(lines[0] + "\n" + lines[1] + "\n" + lines[2] + "\n" + lines[3]);
    int begin = 0;
    for (int i = 0; i < 4; ++i) {
        rt::TextFormat colour;
        colour.color = colours[i];
        // Ranges are character offsets with an exclusive end; the lines are ASCII, so bytes equal
        // characters. "FPS: 60 / 60" covers 0 to 12, and the next line starts at 13, past the line
        // break.
        int end = begin + static_cast<int>(lines[i].size());
        iText->setTextFormat(colour, begin, end);
        begin = end + 1;
    }
}
