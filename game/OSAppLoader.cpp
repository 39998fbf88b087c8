/*
 * Plays the start-up logo show as a state machine stepped on frame events: the white logo fades
 * in, is wiped into the coloured one, and the pieces of that one drop off the stage. startShow
 * builds both logos and starts the frame listener; onFrame then picks the step by _state, and a
 * finished step sets the next state. The wipe and the hold follow the clock through _startTime and
 * _showTime, while the fade and the fall advance once per frame. At the end the logo and the
 * listeners go before addApplication is called.
 */
#include "OSAppLoader.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "rt/ArtRegistry.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/Clock.h"
#include "rt/Random.h"
#include "rt/Stage.h"

namespace {

constexpr int SHUFFLE_PASSES = 3;

// Art that is missing or no sprite gives an empty sprite, and the show still runs to its end:
// without pieces stepFall returns true at once.
std::shared_ptr<rt::Sprite> instantiate(const std::string& artClass) {
    auto art = rt::ArtRegistry::instance().find(artClass);
    auto logo = art ? std::dynamic_pointer_cast<rt::Sprite>(art->instantiate()) : nullptr;
    return logo ? logo : std::make_shared<rt::Sprite>();
}

// The pieces of group `index` of a logo; none when the logo lacks the group.
const rt::DisplayObjectContainer::Children& piecesOf(const rt::Sprite& logo, int index) {
    // Static, so that a reference to the empty list can be returned; a reference to a group's
    // children holds as long as the logo keeps that group.
    static const rt::DisplayObjectContainer::Children none;
    if (index >= logo.numChildren()) return none;
    auto group = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(logo.children()[index]);
    return group ? group->children() : none;
}

// Draws the piece at its own origin into a bitmap of its own, which replaces its children.
void flatten(rt::DisplayObject& piece) {
    auto* container = dynamic_cast<rt::DisplayObjectContainer*>(&piece);
    // A piece that can hold no children, or has no area to draw, is left as it is.
    if (!container || piece.width() == 0 || piece.height() == 0) return;
    auto pixels =
        std::make_shared<rt::BitmapData>(OSAppLoader::PIECE_BITMAP, OSAppLoader::PIECE_BITMAP, true, 0);
    rt::BitmapData::DrawOptions options;
    options.smoothing = true;
    // The drawing has to come before the children are removed, since they are its source. What
    // lies outside the 200 x 200 square from the origin is lost.
    pixels->draw(*container, options);
    container->removeChildren();
    // A sprite's own graphics are not among its children; left in place they would show along with
    // the bitmap.
    if (auto* sprite = dynamic_cast<rt::Sprite*>(container)) sprite->graphics().clear();
    container->addChild(std::make_shared<rt::Bitmap>(pixels, rt::PixelSnapping::Auto, true));
}

// The identity order of count numbers from first, shuffled in passes: each position in turn swaps
// with a position drawn among all of them.
std::vector<int> shuffledNumbers(int first, int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), first);
    for (int pass = 0; pass < SHUFFLE_PASSES; ++pass) {
        for (int i = 0; i < count; ++i) {
            // With count 5 a draw of 0.5 gives position 2; the minimum keeps the index inside the
            // list should the product reach count.
            int j = std::min(count - 1, int(rt::Random::random() * count));
            std::swap(numbers[i], numbers[j]);
        }
    }
    return numbers;
}

}  // namespace

OSAppLoader::OSAppLoader() : _startTime(rt::getTimer()) {
    addedListener_ = addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) { startShow(); });
}

OSAppLoader::~OSAppLoader() { stopListening(); }

void OSAppLoader::startShow() {
    if (_state != ST_NORMAL) return;
    removeEventListener(addedListener_);
    stage()->setFrameRate(60);
    _white = makeLogo(LWHITE, 0);
    _white->setAlpha(0);
    addChild(_white);
    // Shifted by -500 the mask spans x from -735 to -268, left of the art that begins at -235, so
    // the coloured logo is on the stage but unseen.
    _color = makeLogo(LCOLOR, -500);
    addChild(_color);
    centre();
    resizeListener_ = stage()->addEventListener(rt::Event::RESIZE, [this](rt::Event&) { centre(); });
    _state = ST_SHOW_WHITE;
    for (const auto& logo : {_white, _color}) {
        for (int group = 0; group < 2; ++group) {
            for (const auto& piece : piecesOf(*logo, group)) flatten(*piece);
        }
    }
    frameListener_ = addEventListener(rt::Event::ENTER_FRAME, [this](rt::Event&) { onFrame(); });
}

std::shared_ptr<rt::Sprite> OSAppLoader::makeLogo(const std::string& artClass, double maskX) {
    auto logo = instantiate(artClass);
    auto mask = std::make_shared<rt::Sprite>();
    mask->graphics().beginFill(0xFFFFFF);
    mask->graphics().drawRect(MASK_X, MASK_Y, MASK_WIDTH, MASK_HEIGHT);
    mask->graphics().endFill();
    mask->setX(maskX);
    // Added after the symbol's own children, so that the groups of pieces keep the indices 0 and 1
    // that piecesOf uses.
    logo->addChild(mask);
    logo->setMask(mask);
    return logo;
}

void OSAppLoader::centre() {
    if (!stage()) return;
    for (const auto& logo : {_white, _color}) {
        // The white logo is gone after the wipe while the resize listener stays on until the end.
        if (!logo) continue;
        logo->setX(std::floor(stage()->stageWidth() / 2.0));
        logo->setY(std::floor(stage()->stageHeight() / 2.0));
    }
}

void OSAppLoader::onFrame() {
    std::int64_t elapsed = rt::getTimer() - _startTime;
    switch (_state) {
        case ST_SHOW_WHITE: showWhite(); break;
        case ST_LOADING: wipe(elapsed); break;
        case ST_REMOVE: fall(elapsed); break;
        case ST_END: end(); break;
        default: break;
    }
}

void OSAppLoader::showWhite() {
    // Clamped at 1, so that the fade always ends.
    if (_white->alpha() < 1) {
        _white->setAlpha(std::min(1.0, _white->alpha() + FADE_STEP));
        return;
    }
    // The wipe is timed from the end of the fade: 30 steps of 0.033 give 0.99, the 31st is clamped
    // to 1, and the next frame gets here.
    _startTime = rt::getTimer();
    _state = ST_LOADING;
}

void OSAppLoader::wipe(std::int64_t elapsed) {
    constexpr double loaded = 1;  // everything is available from the start
    double progress = std::min(double(elapsed) / double(_showTime), loaded);
    // After 500 of the 1000 ms the offset is 225: the white mask begins at x = -10 and the
    // coloured one ends at 7. The overlap of 17, which is 467 - 450, leaves no gap between the
    // logos.
    int offset = int(WIPE * progress);
    _white->mask()->setX(offset);
    _color->mask()->setX(offset - WIPE);
    if (offset < WIPE) return;
    removeChild(_white.get());
    _white.reset();
    // Fetched before setMask(nullptr), as it must also leave the child list. A mask kept on would
    // hide the pieces as they fall out of its rectangle.
    auto mask = _color->mask();
    _color->setMask(nullptr);
    _color->removeChild(mask.get());
    makeFallCounters();
    // _startTime is not reset, so the fall begins 2000 ms after the start of the wipe, which
    // leaves about a second of hold.
    _showTime += 1000;
    _state = ST_REMOVE;
}

void OSAppLoader::makeFallCounters() {
    // Group 1 falls first, then group 0.
    int firstCount = int(piecesOf(*_color, 1).size());
    auto first = shuffledNumbers(0, firstCount);
    auto second = shuffledNumbers(firstCount, int(piecesOf(*_color, 0).size()));
    // The lists are indexed by group, so group 0 comes first although it falls second. With 3
    // pieces in group 1 and 2 in group 0, group 1 gets 0, -1, -2 and group 0 gets -3, -4, both
    // shuffled.
    _params = {std::move(second), std::move(first)};
    for (auto& counters : _params) {
        for (int& counter : counters) counter = -counter;
    }
}

void OSAppLoader::fall(std::int64_t elapsed) {
    if (elapsed < _showTime) return;
    if (stepFall()) _state = ST_END;
}

bool OSAppLoader::stepFall() {
    double bottom = stage() ? stage()->stageHeight() : 0;
    bool fallen = true;
    for (int group = 0; group < 2; ++group) {
        const auto& pieces = piecesOf(*_color, group);
        auto& counters = _params[group];
        for (std::size_t i = 0; i < pieces.size() && i < counters.size(); ++i) {
            // A counter below 1 is a delay in frames, a later one the speed. From 0 the piece
            // rests one frame, then moves by 2, 3, 4 and so on; from -3 it rests four frames
            // first.
            int before = counters[i]++;
            if (before > 0) pieces[i]->setY(pieces[i]->y() + counters[i]);
            if (pieces[i]->y() < bottom) fallen = false;
        }
    }
    return fallen;
}

void OSAppLoader::end() {
    _params.clear();
    removeChild(_color.get());
    _color.reset();
    // Must come before the hand-over: _state stays ST_END, so a further frame would run end again
    // and call addApplication twice.
    stopListening();
    addApplication();
}

void OSAppLoader::stopListening() {
    removeEventListener(addedListener_);
    removeEventListener(frameListener_);
    // This listener sits on the stage and captures this, so it has to be removed while the loader
    // is still there.
    if (stage()) stage()->removeEventListener(resizeListener_);
    addedListener_ = frameListener_ = resizeListener_ = 0;
}
