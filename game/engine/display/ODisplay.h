#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "rt/Rectangle.h"
#include "rt/Value.h"

namespace rt {
class DisplayObject;
class TextField;
}  // namespace rt

// Spec makers, text measuring, colours and effect row makers.
//
// A spec is an array whose first cell is a spec maker: a function value applied to the whole spec
// that returns a display container (or nothing). Spec makers draw in design units, unscaled, in black:
// a silhouette whose colour a look replaces. A position a spec maker gives its art is an offset in
// design units; OBM::Make multiplies it by the design scale and replaces the art's scale, so a spec
// maker that scales its art needs the element's scale cell to carry the same factor.
//
// Art is an art object (a display container, used itself) or an art class (a new instance is made
// for each use). Font art is art whose first child is a text field with the font and the default
// text format.
//
// Effect row makers read a layout row (cell 0 is the maker itself; the row's name, index and
// visibility cells follow the cells they read) and return an OBitmap at (x, y), its art rendered
// through the effect cache (OEffects::Make). Composite makers draw several effect elements into one
// bitmap, the first at the bottom; the first fixes the canvas, and what the others throw beyond it
// is cut.
struct ODisplay {
    // Alignment codes of SpriteAlign: 1 centre, 2 end; any other value leaves the art at the start.
    static constexpr int ALIGN_CENTER = 1;
    static constexpr int ALIGN_END = 2;

    // What a spec makes (null when its maker makes nothing), and the display object of art.
    static std::shared_ptr<rt::DisplayObject> MakeArt(const rt::Value& spec);
    static std::shared_ptr<rt::DisplayObject> ArtObject(const rt::Value& art);

    // Spec makers.
    // [SpriteLib, art]: the art object itself, or a new instance of the art class.
    static const rt::Value& SpriteLib();
    // [SpriteLibList, art, index]: the child at that index of the art; none past its children.
    static const rt::Value& SpriteLibList();
    // [SpriteRect, w, h]: a rectangle from (0, 0).
    static const rt::Value& SpriteRect();
    // [SpriteRoundRect, w, h, corner]: corner is the width and height of the corner ellipse.
    static const rt::Value& SpriteRoundRect();
    // [SpriteAngleRect, w, h, cut]: the rectangle with each corner cut off at 45 degrees.
    static const rt::Value& SpriteAngleRect();
    // [SpriteRoundBorder, w, h, corner, border]: a rounded ring (even-odd) whose inner edge is the
    // rectangle inset by border with corner - border.
    static const rt::Value& SpriteRoundBorder();
    // [SpriteAngleBorder, w, h, cut, border]: a chamfered ring; the inner octagon is inset by border
    // with the cut cut x (w - 2 border) / w.
    static const rt::Value& SpriteAngleBorder();
    // [SpriteXBorder, w, h, offset, thickness]: four unfilled lines, horizontal at offset and h - offset
    // across the full width, vertical at offset and w - offset across the full height.
    static const rt::Value& SpriteXBorder();
    // [SpriteText, font, size, spacing, text]: the font art with its field auto-sized from the left, the
    // text set and the default format with that size and letter spacing over the whole text; none when
    // the art's first child is no text field.
    static const rt::Value& SpriteText();
    // [SpriteInRect, spec, scale, w, h]: the made art at that scale, moved by half of what its scaled
    // bounds leave of w x h.
    static const rt::Value& SpriteInRect();
    // [SpriteAlign, spec, scale, hAlign, vAlign, w, h]: the made art at that scale, moved per axis by the
    // alignment code.
    static const rt::Value& SpriteAlign();
    // [SpriteTextInRect, font, size, spacing, text, w, h]: SpriteInRect of the SpriteText at scale 1.
    static const rt::Value& SpriteTextInRect();
    // [SpriteTextAlign, font, size, spacing, text, hAlign, vAlign, w, h]: SpriteAlign of the SpriteText.
    static const rt::Value& SpriteTextAlign();
    // [SpriteFillRect, spec, w, h]: the made art scaled (the scale set, not multiplied) so that its
    // larger side, as it stands, fills the larger of w and h, then centred in w x h.
    static const rt::Value& SpriteFillRect();
    // [SpriteScale, spec, scale]: the made art with that scale on both axes.
    static const rt::Value& SpriteScale();
    // [SpriteScaleRotate, spec, scale, angle, px, py]: the made art scaled, then rotated by angle
    // degrees about the scaled pivot (px, py) x scale, inside a new holder, which is returned.
    static const rt::Value& SpriteScaleRotate();
    // [SpriteErase, spec, eraser spec]: the art with the eraser's shape cut out, composited as a unit.
    static const rt::Value& SpriteErase();

    // The bounds, in the font art's own space, of the font art after its field was set as SpriteText
    // sets it; none when its first child is no text field.
    static std::optional<rt::Rectangle> TextRect(const rt::Value& font, double size, double spacing,
                                                 std::string_view text);
    // The font art's text field set as SpriteText sets it; null when its first child is no text field.
    static std::shared_ptr<rt::TextField> SetText(rt::DisplayObject& fontArt, double size, double spacing,
                                                  std::string_view text);

    // Hue in degrees (not negative), saturation and brightness from 0 to 1 (more counts as 1) to 0xRRGGBB;
    // each channel is truncated.
    static std::uint32_t HSBToRGB(double h, double s, double b);
    // The same with int(255 a) as the alpha byte.
    static std::uint32_t HSBAToRGBA(double h, double s, double b, double a);

    // Row maker [IDisplayObjectMake, spec, x, y, name, index, visible]: the positioned element the spec
    // makes, placed with Pos(x, y).
    static const rt::Value& IDisplayObjectMake();

    // Effect row makers; the cells after the maker:
    // spec, scale, effect, colour, filter, strength, x, y: the row itself is the effect element, its
    // trailing cells part of the cache key.
    static const rt::Value& OBitmapMake();
    // layers: effect elements drawn into the first one's bitmap.
    static const rt::Value& OBitmapList();
    // w, h, art spec, effect, colour, filter, strength, x, y: the art filled into w x h (SpriteFillRect).
    static const rt::Value& OBitmapSpriteFillRect();
    // w, h, corner, effect, colour, filter, strength, x, y.
    static const rt::Value& OBitmapRoundRect();
    // w, h, corner, border, effect, colour, filter, strength, x, y.
    static const rt::Value& OBitmapRoundBorder();
    // w, h, cut, effect, colour, filter, strength, x, y.
    static const rt::Value& OBitmapAngleRect();
    // w, h, cut, border, effect, colour, filter, strength, x, y.
    static const rt::Value& OBitmapAngleBorder();
    // w, h, offset, thickness, effect, colour, filter, strength, x, y.
    static const rt::Value& OBitmapXBorder();
    // font, size, spacing, text, effect, colour, filter, strength, x, y: the text's top-left at (x, y).
    static const rt::Value& OBitmapText();
    // font, size, spacing, text, effect, colour, filter, strength, w, h, x, y: centred in w x h.
    static const rt::Value& OBitmapTextInRect();
    // font, size, spacing, text, hAlign, vAlign, effect, colour, filter, strength, w, h, x, y.
    static const rt::Value& OBitmapTextAlign();

    // Composites. ring = (ring colour, ring filter, ring strength) and fill likewise, all in one effect.
    // w, h, corner, border, effect, ring, fill, x, y: ring, then the fill (w - 2b) x (h - 2b) with
    // corner - b - 2 at (x + b, y + b).
    static const rt::Value& OBitmapRoundFrame();
    // w, h, cut, border, effect, ring, fill, x, y: ring, then the chamfered fill.
    static const rt::Value& OBitmapAngleFrame();
    // w, h, corner, border, effect, ring, fill, font, size, spacing, text, text effect, text colour,
    // text filter, text strength, x, y: ring, fill, the text centred in w x h; with border 0 only the
    // fill w x h with the corner, then the text.
    static const rt::Value& OBitmapRoundFrameText();
    // As OBitmapRoundFrameText with cut for corner: the fill, the ring, then the text.
    static const rt::Value& OBitmapAngleFrameText();
    // w, h, offset, thickness, effect, colour, filter, strength, font, size, spacing, text, text effect,
    // text colour, text filter, text strength, x, y: the lines, then the text centred in w x h.
    static const rt::Value& OBitmapXBorderText();
    // w, h, corner, border, effect, ring, fill, art, art scale, art effect, art colour, art filter,
    // art strength, x, y: ring, fill, then the art centred in w x h at the art scale.
    static const rt::Value& OBitmapRoundFrameSprite();
    // As OBitmapRoundFrameSprite with cut for corner: the fill, the ring, then the art.
    static const rt::Value& OBitmapAngleFrameSprite();
    // w, h, offset, thickness, effect, colour, filter, strength, art, art scale, art effect, art colour,
    // art filter, art strength, x, y: the lines, then the art centred in w x h.
    static const rt::Value& OBitmapXBorderSprite();
};
