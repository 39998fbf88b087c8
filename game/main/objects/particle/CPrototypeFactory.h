#pragma once
// The bitmaps of the number pops, drawn before play so that a pop only shows a finished bitmap.
//
// Each number is drawn once per colour of UI::iGameColor, in the game font at size 30 through the
// "GEL" look with the "text 30" filter, centred on its origin. The map keeps every number's list
// across levels and is started afresh when the design scale changes, since the bitmaps are drawn in
// stage pixels.
#include <map>
#include <memory>
#include <string>
#include <vector>

class OBM;

struct CPrototypeFactory {
    // The colours a level's numbers are drawn in: all of UI::iGameColor.
    static constexpr int LEVEL_COLOURS = 7;

    // A number's text to its bitmaps, one per colour, in colour order.
    static inline std::map<std::string, std::vector<std::shared_ptr<OBM>>, std::less<>> aListParticle;

    // Draws each number in the first `colours` colours, replacing the lists those numbers had.
    static void _createDigitParticleBitmaps(int colours, const std::vector<std::string>& numbers);
    // Has the looks of those bitmaps filtered ahead on a worker thread (OEffects::Prepare), so that
    // drawing them later does not filter them; the map is left as it is.
    static void PrepareDigitParticleBitmaps(int colours, const std::vector<std::string>& numbers);

private:
    // The design scale the map was drawn at; 0 before the first drawing.
    static inline double iScale = 0;
};
