#pragma once
// A display object that shows text, and lets the user edit it when it is an input field.
//
// Box and gutter. The field is a box of width() x height() pixels at its origin (100 x 100 when made);
// the text lies GUTTER (2) pixels inside it on every side. textWidth() and textHeight() measure the
// text alone (0 x 0 when it is empty); with autoSize Left the box becomes textWidth() + 2 GUTTER by
// textHeight() + 2 GUTTER, its left edge staying where it is (with wordWrap only the height follows).
// Character boxes are in the field's own coordinates, gutter included. The text is clipped to the box.
// setWidth and setHeight of a TextField set the box; through a DisplayObject they stretch it as for
// any object.
//
// Text. text() and setText are plain text: whatever it holds is shown as characters, never as markup;
// setText gives every character the default format. setHtmlText reads the small HTML subset of
// text/HtmlText.h: <br>, <b>, <font color size face>, <a href>. htmlText() returns the HTML last set,
// or the plain text escaped when the text was set or edited since. Positions count Unicode characters.
// Lines break at line breaks ("\n"); with wordWrap also between words to fit the box.
//
// Fonts. Families come from fontconfig (rt/Fonts.h); an unknown family draws in the shipped one, with
// a trace line. Metrics scale linearly with the size: no hinting, no rounding.
//
// Input. A field of type Input takes text while it has the stage's keyboard focus (given by code, with
// Stage::setFocus): insertText() for the host's text-input events and handleKeyDown() for the editing
// keys (backspace, delete, left, right, home, end; enter inserts a line break when multiline). What the
// user types is filtered by restrict (text/CharacterSet.h; none allows everything) and stops at
// maxChars (0: no limit); text set by code is neither. Each edit dispatches a bubbling "change" event.
// The caret is drawn, steadily, while the field has the focus. Key events dispatched to the field bubble
// to its container as for any display object.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "rt/ColorTransform.h"
#include "rt/DisplayObject.h"
#include "rt/TextFormat.h"

using cairo_t = struct _cairo;

namespace rt {

class FormattedText;
class TextLayout;

class TextField : public DisplayObject {
public:
    enum class Type { Dynamic, Input };
    enum class AutoSize { None, Left };

    static constexpr double GUTTER = 2;

    // Key codes handleKeyDown understands.
    static constexpr unsigned KEY_BACKSPACE = 8;
    static constexpr unsigned KEY_ENTER = 13;
    static constexpr unsigned KEY_END = 35;
    static constexpr unsigned KEY_HOME = 36;
    static constexpr unsigned KEY_LEFT = 37;
    static constexpr unsigned KEY_RIGHT = 39;
    static constexpr unsigned KEY_DELETE = 46;

    TextField();
    ~TextField() override;

    bool isInteractive() const override { return true; }

    // Content.
    std::string text() const;
    void setText(std::string_view utf8);
    std::string htmlText() const;
    void setHtmlText(std::string_view html);
    int length() const;

    // Formats.
    const TextFormat& defaultTextFormat() const { return defaultFormat_; }
    void setDefaultTextFormat(const TextFormat& format);
    // Lays the format over the characters from begin to end (exclusive). begin -1: the whole text;
    // end -1: the one character at begin.
    void setTextFormat(const TextFormat& format, int begin = -1, int end = -1);
    // The properties the characters of that range (as above) share; the default format when it is empty.
    TextFormat getTextFormat(int begin = -1, int end = -1) const;

    // Settings.
    Type type() const { return type_; }
    void setType(Type type);
    bool multiline() const { return multiline_; }
    void setMultiline(bool value) { multiline_ = value; }
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool value);
    AutoSize autoSize() const { return autoSize_; }
    void setAutoSize(AutoSize value);
    bool border() const { return border_; }
    void setBorder(bool value) { change(border_, value); }
    std::uint32_t borderColor() const { return borderColor_; }
    void setBorderColor(std::uint32_t rgb) { change(borderColor_, rgb & 0xFFFFFF); }
    const std::optional<std::string>& restrict() const { return restrict_; }
    void setRestrict(std::optional<std::string> characters) { restrict_ = std::move(characters); }
    int maxChars() const { return maxChars_; }
    void setMaxChars(int value) { maxChars_ = value > 0 ? value : 0; }

    // The box. Non-finite or negative sizes leave it as it is, with a trace line.
    double boxWidth() const;
    double boxHeight() const;
    void setWidth(double value);
    void setHeight(double value);

    // Metrics, after the text and formats are set.
    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    // The box of the character at index, in the field's coordinates; none out of range.
    std::optional<Rectangle> getCharBoundaries(int index) const;

    // Editing.
    int caretIndex() const { return caret_; }
    void setCaretIndex(int index);
    bool hasFocus() const;
    // Text the user typed, inserted at the caret: characters outside restrict are dropped, and what
    // exceeds maxChars. Only for an input field; returns whether anything was inserted.
    bool insertText(std::string_view utf8);
    // An editing key; returns whether the field used it. Only for an input field.
    bool handleKeyDown(unsigned keyCode);

    // Paints border and text in the field's own coordinates, colours through `color`. The renderer
    // calls it for every text field it draws.
    void paint(cairo_t* cr, const ColorTransform& color) const;

    bool hitTestContent(Point local, bool shapeFlag) const override;

protected:
    Rectangle ownContentBounds(bool includeStrokes) const override;

private:
    void textChanged();
    void listenToTyping();
    void edited();
    const TextLayout& layout() const;
    // The offset of the layout's origin in the field: the gutter plus the alignment's shift.
    Point textOrigin() const;
    bool accepts(char32_t c) const;
    void eraseAtCaret(bool forward);

    std::unique_ptr<FormattedText> content_;
    std::unique_ptr<TextLayout> layout_;
    mutable bool layoutStale_ = true;
    mutable unsigned layoutFontGeneration_ = 0;
    std::optional<std::string> htmlSource_;
    TextFormat defaultFormat_;
    Type type_ = Type::Dynamic;
    bool multiline_ = false;
    bool wordWrap_ = false;
    AutoSize autoSize_ = AutoSize::None;
    bool border_ = false;
    std::uint32_t borderColor_ = 0;
    std::optional<std::string> restrict_;
    int maxChars_ = 0;
    double width_ = 100;
    double height_ = 100;
    int caret_ = 0;
};

}  // namespace rt
