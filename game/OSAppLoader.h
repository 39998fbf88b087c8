#pragma once
// The start-up logo show, the first thing on the stage: the maker's logo fades in in white, is wiped
// from left to right into its colour version while the application becomes available, holds, and then
// falls apart piece by piece; when the last piece has left the stage, addApplication hands over.
//
// The logo symbols (LWHITE, LCOLOR) have the same layout: two groups of pieces as children 0 and 1,
// each piece a container with its origin at its own top-left corner, everything inside the rectangle
// from (-235, -70), 467 x 150, which masks both logos during the fade and the wipe. Before the show
// every piece is drawn once into a 200 x 200 bitmap, so that the show moves bitmaps only.
//
// The show runs on frame events, one step per displayed frame; it starts when the loader is put on a
// stage. The application's content is all there from the start on this platform, so the wipe takes
// its full 1000 ms.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rt/EventDispatcher.h"
#include "rt/Sprite.h"

class OSAppLoader : public rt::Sprite {
public:
    static constexpr int ST_NORMAL = 0;
    static constexpr int ST_SHOW_WHITE = 1;
    static constexpr int ST_LOADING = 2;
    static constexpr int ST_REMOVE = 3;
    static constexpr int ST_END = 4;

    // The art classes of the two logo versions.
    static inline std::string LWHITE = "OSAppLoader_LWHITE";
    static inline std::string LCOLOR = "OSAppLoader_LCOLOR";

    // The mask rectangle of both logos, in the symbols' own space.
    static constexpr double MASK_X = -235;
    static constexpr double MASK_Y = -70;
    static constexpr double MASK_WIDTH = 467;
    static constexpr double MASK_HEIGHT = 150;
    // How far the wipe moves the masks, and the size of a piece's bitmap.
    static constexpr int WIPE = 450;
    static constexpr int PIECE_BITMAP = 200;
    static constexpr double FADE_STEP = 0.033;

    OSAppLoader();
    ~OSAppLoader() override;

    int state() const { return _state; }
    // The logos while they show (null before and after).
    const std::shared_ptr<rt::Sprite>& white() const { return _white; }
    const std::shared_ptr<rt::Sprite>& color() const { return _color; }

protected:
    // Called once, when the show has ended.
    virtual void addApplication() {}

private:
    void startShow();
    void onFrame();
    void showWhite();
    void wipe(std::int64_t elapsed);
    void fall(std::int64_t elapsed);
    void end();
    void centre();
    std::shared_ptr<rt::Sprite> makeLogo(const std::string& artClass, double maskX);
    void makeFallCounters();
    // Moves every piece by its counter; true when every piece has reached the stage's height.
    bool stepFall();
    void stopListening();

    int _state = ST_NORMAL;
    std::int64_t _showTime = 1000;
    std::int64_t _startTime = 0;
    std::shared_ptr<rt::Sprite> _white;
    std::shared_ptr<rt::Sprite> _color;
    // One counter per piece, one list per group of the colour logo.
    std::vector<std::vector<int>> _params;
    rt::EventDispatcher::ListenerId addedListener_ = 0;
    rt::EventDispatcher::ListenerId frameListener_ = 0;
    rt::EventDispatcher::ListenerId resizeListener_ = 0;
};
