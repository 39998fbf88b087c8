#pragma once

// The skin: the element makers that layout rows name in their first cell, all drawn through the
// "GEL" look with the presets registered here. So far it holds the presets; the makers follow.
//
// Every maker relies on iRegistered(): the first use of the skin registers the look and its presets.
struct GL {
    // Registers a new OEffectGelSimple as "GEL", then its thirteen colours ("red", "red1", "yellow",
    // "yellow1", "green", "green1", "aqua", "aqua1", "blue", "blue1", "magenta", "magenta1", "white")
    // and fifteen filter presets ("bpanel", "text 18", "text 20" to "text 90" in steps of 10, "spanel",
    // "border", "bpanel ns", "spanel ns", "border ns"); returns true. The " ns" presets throw no shadow.
    static bool Register();
    // The result of Register, run on the first call.
    static bool iRegistered();
};
