#pragma once
// The level records and their art: the ten levels in play order and the instructions' demo level.
//
// A level record is an array of four slots: the mask symbol (an art class whose instances are
// containers with one invisible shape per item, named by the item's instance name, in the picture's
// pixel coordinates), the picture (an art class whose instances are bitmaps), the item list (rows of
// [number, instance name], the row's position being the item's index) and the list's row count.
// LEVELS row r is made of the art and the list of picture r + 1.
//
// The art classes are found by name in the art registry ("OEmbedsLevels_MasksLevel1", ...). All of
// it is built on first use, which must come after the registry knows the art folder (the program
// sets it at start), and never changes afterwards: every call hands out the same shared values, and
// each consumer makes its own mask and picture instances from them.
#include "rt/Value.h"

struct OEmbedsLevels {
    static const rt::Value& MasksDemo();
    static const rt::Value& MasksLevel1();
    static const rt::Value& MasksLevel2();
    static const rt::Value& MasksLevel3();
    static const rt::Value& MasksLevel4();
    static const rt::Value& MasksLevel5();
    static const rt::Value& MasksLevel6();
    static const rt::Value& MasksLevel7();
    static const rt::Value& MasksLevel8();
    static const rt::Value& MasksLevel9();
    static const rt::Value& MasksLevel10();

    static const rt::Value& PictureDemo();
    static const rt::Value& PictureLevel1();
    static const rt::Value& PictureLevel2();
    static const rt::Value& PictureLevel3();
    static const rt::Value& PictureLevel4();
    static const rt::Value& PictureLevel5();
    static const rt::Value& PictureLevel6();
    static const rt::Value& PictureLevel7();
    static const rt::Value& PictureLevel8();
    static const rt::Value& PictureLevel9();
    static const rt::Value& PictureLevel10();

    // The ten level records in play order.
    static const rt::Value& LEVELS();
    // The demo record: MasksDemo, PictureDemo, numbers 1 to 5, 5.
    static const rt::Value& iDataDemo();

private:
    // The art class in `slot` of the record of picture `number` (1 to 10).
    static const rt::Value& levelArt(int number, int slot);
};
