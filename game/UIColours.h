#pragma once
// The colour lists of the registry and the layout sets. Each call makes a new list, so that every
// set owns its lists. A colour is a GEL colour name or a hue in degrees written as text.
#include "rt/Value.h"

struct UIColours {
    UIColours() = delete;

    // The title letters: 30 names.
    static rt::Value GameName();
    // Twelve hues from "180" by 30, wrapping at 360, twice.
    static rt::Value Players();
    // "0" to "330" by 30, twice.
    static rt::Value Hues24();
    // "30", "0", "90", "60" ... "330", "300", then "330" and "0" to "330" by 30.
    static rt::Value Colors1();
    // "330", "270", "240" ... "30", "0", three times.
    static rt::Value Colors2();
    // "0", "60", "90", "150", "180", "240", "300", "360", twice.
    static rt::Value Record();
    // 7 times "yellow".
    static rt::Value Results();
    // 27 times "60".
    static rt::Value Goal();
    // The level banners' first line: 20 hues.
    static rt::Value GameMode();
    // 33 times "120".
    static rt::Value Pause();
    // The find counters' captions.
    static rt::Value Find1();
    static rt::Value Find2();
    static rt::Value FindO();
    // The digit particles: "white", "red", "yellow", "green", "aqua", "blue", "magenta".
    static rt::Value Game();
};
