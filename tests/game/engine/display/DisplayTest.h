#pragma once
// A fixture for rasterised art: the engine fixture plus the shipped fonts, the font carrier
// "UI_OFont" (a container whose first child is a text field in the shipped family), the gel look's
// presets, and helpers for specs, rows and pixels.
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "../EngineTest.h"
#include "ArtSymbols.h"
#include "GL.h"
#include "engine/display/OBM.h"
#include "engine/display/OBitmap.h"
#include "engine/display/ODisplay.h"
#include "rt/ArtRegistry.h"
#include "rt/BitmapData.h"
#include "rt/Fonts.h"
#include "rt/Sprite.h"
#include "rt/TextField.h"

class DisplayTest : public EngineTest {
protected:
    static void SetUpTestSuite() {
        rt::Fonts::registerDirectory(ZORBINTH_DATA_DIR "/fonts");
        ArtSymbols::Define();
        GL::iRegistered();
    }

    static rt::Value Font() { return rt::Value(rt::ArtRegistry::instance().find("UI_OFont")); }

    static rt::Value Array(std::initializer_list<rt::Value> cells) { return rt::Value::array(cells); }
    // A long row written in groups of cells, one group per part of it.
    static rt::Value Grouped(std::initializer_list<std::initializer_list<rt::Value>> groups) {
        rt::Value row = rt::Value::array();
        for (const auto& group : groups) {
            for (const rt::Value& cell : group) row.asArray().push(cell);
        }
        return row;
    }
    static rt::Value RectSpec(double w, double h) { return Array({ODisplay::SpriteRect(), w, h}); }

    // A layout row [OBitmapMake, spec, scale, effect, colour, filter, strength, x, y, name, index, visible].
    static rt::Value GelRow(rt::Value spec, const char* colour, const char* filter, double x = 0, double y = 0,
                            double scale = 1) {
        return Array({ODisplay::OBitmapMake(), std::move(spec), scale, "GEL", colour, filter, 1, x, y, "", 0, true});
    }

    static std::uint32_t Alpha(const rt::BitmapData& bitmap, int x, int y) { return bitmap.getPixel32(x, y) >> 24; }
};
