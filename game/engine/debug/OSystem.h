#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "rt/Sprite.h"

namespace rt {
class TextField;
}

// A one-line tuning readout in stage pixels, unscaled: the process's memory in bytes, the average
// frame time over the last second (ms, 2 decimals; empty before the first second), the stage's frame
// rate and, after " | ", the three user texts that any code may set. It updates on every frame while
// it is on the stage, and takes no pointer input.
class OSystem : public rt::Sprite {
public:
    static inline std::string iUserText;
    static inline std::string iUserText1;
    static inline std::string iUserText2;

    OSystem();

private:
    void OnFrame();

    std::shared_ptr<rt::TextField> iText;
    int iFrames = 0;
    std::int64_t iLastAverageMs;
    std::string iAverage;
};
