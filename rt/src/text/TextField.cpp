/*
 * Holds, edits, measures and paints a box of text. Changes that affect the layout mark it stale,
 * and layout() rebuilds it when something next measures or paints. Keys and typed text come in
 * through the field's own listeners, change the content at the caret and end in edited, which
 * sends CHANGE; the property setters send none. The HTML given to setHtmlText is kept beside the
 * content until setText, setTextFormat or an edit drops it.
 */
#include "rt/TextField.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "rt/Fonts.h"
#include "rt/KeyboardEvent.h"
#include "rt/TextEvent.h"
#include "rt/Renderer.h"
#include "rt/Stage.h"
#include "rt/Trace.h"
#include "text/CharacterSet.h"
#include "text/FormattedText.h"
#include "text/HtmlText.h"
#include "text/TextLayout.h"
#include "text/Utf8.h"

namespace rt {
namespace {

// The static's initialiser runs once in the process, when the first field is constructed, however
// many fields follow.
void registerPainterOnce() {
    static const bool registered = [] {
        Renderer::registerPainter<TextField>([](const DisplayObject& object, cairo_t* cr, const ColorTransform& color) {
            static_cast<const TextField&>(object).paint(cr, color);
        });
        return true;
    }();
    (void)registered;
}

void setSourceColor(cairo_t* cr, const ColorTransform& color, std::uint32_t rgb) {
    // The transform gets the colour as fully opaque ARGB, so any transparency comes from the
    // transform. Each byte is then scaled to 0..1: 0x80 gives 128 / 255, about 0.5.
    std::uint32_t argb = color.apply(0xFF000000u | rgb);
    auto channel = [argb](int shift) { return ((argb >> shift) & 0xFF) / 255.0; };
    cairo_set_source_rgba(cr, channel(16), channel(8), channel(0), channel(24));
}

bool isLineBreak(char32_t c) { return c == U'\n' || c == U'\r'; }

}  // namespace

TextField::TextField() : content_(std::make_unique<FormattedText>()), layout_(std::make_unique<TextLayout>()) {
    registerPainterOnce();
    listenToTyping();
}

// With the stage's focus, the field edits itself from the host's keys and text; the events then bubble
// on to its containers as usual.
void TextField::listenToTyping() {
    // The caret shows only while the field has the focus.
    addEventListener(FocusEvent::FOCUS_IN, [this](Event&) { markChanged(); });
    addEventListener(FocusEvent::FOCUS_OUT, [this](Event&) { markChanged(); });
    addEventListener(KeyboardEvent::KEY_DOWN, [this](Event& event) {
        // The target check keeps the field from acting on keys aimed at another object.
        if (event.target() == this) handleKeyDown(static_cast<KeyboardEvent&>(event).keyCode());
    });
    addEventListener(TextEvent::TEXT_INPUT, [this](Event& event) {
        // Text is left out if the default was already prevented when this listener runs.
        if (event.target() == this && !event.isDefaultPrevented()) insertText(static_cast<TextEvent&>(event).text());
    });
}

TextField::~TextField() = default;

std::string TextField::text() const { return utf8::encode(content_->chars()); }

// Replaces everything in the default format, dropping earlier character formats, and puts the
// caret at the end.
void TextField::setText(std::string_view utf8Text) {
    content_->assign(utf8::decode(utf8Text), defaultFormat_);
    htmlSource_.reset();
    caret_ = length();
    textChanged();
}

// Untouched HTML comes back exactly as it was set. Otherwise it is rebuilt from the characters
// alone, without their formats.
std::string TextField::htmlText() const { return htmlSource_ ? *htmlSource_ : escapeAsHtml(text()); }

void TextField::setHtmlText(std::string_view html) {
    content_->assign(parseHtmlSubset(html, defaultFormat_));
    htmlSource_ = std::string(html);
    caret_ = length();
    textChanged();
}

int TextField::length() const { return static_cast<int>(content_->size()); }

void TextField::setDefaultTextFormat(const TextFormat& format) {
    // Existing characters keep their formats; the new default applies to text set or typed later.
    // The layout is still stale, because it takes the default format as an input.
    defaultFormat_ = format;
    textChanged();
}

namespace {

// The character range a format call names, clamped to the text.
std::pair<std::size_t, std::size_t> formatRange(int begin, int end, std::size_t length) {
    // A negative begin means the whole text. In a text of 10, (3, -1) gives [3, 4), (3, 7) gives
    // [3, 7), and (5, 2) gives the empty [5, 5).
    if (begin < 0) return {0, length};
    auto first = std::min(static_cast<std::size_t>(begin), length);
    auto last = end < 0 ? first + 1 : static_cast<std::size_t>(std::max(end, begin));
    return {first, std::min(last, length)};
}

}  // namespace

void TextField::setTextFormat(const TextFormat& format, int begin, int end) {
    auto [first, last] = formatRange(begin, end, content_->size());
    content_->applyFormat(format, first, last);
    htmlSource_.reset();
    textChanged();
}

TextFormat TextField::getTextFormat(int begin, int end) const {
    auto [first, last] = formatRange(begin, end, content_->size());
    return content_->commonFormat(first, last, defaultFormat_);
}

void TextField::setType(Type type) {
    type_ = type;
    textChanged();
}

void TextField::setWordWrap(bool value) {
    wordWrap_ = value;
    textChanged();
}

void TextField::setAutoSize(AutoSize value) {
    // Turning auto-size off keeps the box it had.
    width_ = boxWidth();
    height_ = boxHeight();
    // Has to follow both measurements, since boxWidth and boxHeight depend on the mode.
    autoSize_ = value;
    markChanged();
}

double TextField::boxWidth() const {
    // With word wrap the width stays as set, because it decides where lines break; just the height
    // then follows the text.
    return autoSize_ == AutoSize::Left && !wordWrap_ ? textWidth() + 2 * GUTTER : width_;
}

double TextField::boxHeight() const { return autoSize_ == AutoSize::Left ? textHeight() + 2 * GUTTER : height_; }

namespace {

bool acceptBoxSide(double value, std::string_view side) {
    // Refuses NaN, infinities and negative values, leaving the old side in place; 0 is accepted.
    if (std::isfinite(value) && value >= 0) return true;
    trace("TextField: " + std::string(side) + " " + std::to_string(value) + " ignored");
    return false;
}

}  // namespace

void TextField::setWidth(double value) {
    if (!acceptBoxSide(value, "width")) return;
    width_ = value;
    textChanged();
}

void TextField::setHeight(double value) {
    if (!acceptBoxSide(value, "height")) return;
    height_ = value;
    // The height has no part in the layout, so a repaint is enough, whereas a new width may move
    // the line breaks.
    markChanged();
}

double TextField::textWidth() const { return layout().extent().width; }

double TextField::textHeight() const { return layout().extent().height; }

int TextField::numLines() const { return layout().lineCount(); }

std::optional<Rectangle> TextField::getCharBoundaries(int index) const {
    if (index < 0) return std::nullopt;
    auto box = layout().charBox(static_cast<std::size_t>(index));
    if (!box) return std::nullopt;
    // The layout counts from the text's own corner; adding the origin gives field coordinates.
    auto origin = textOrigin();
    return box->offset(origin.x, origin.y);
}

void TextField::setCaretIndex(int index) {
    // The caret stands between characters, from 0 before the first to length() after the last.
    // Clamping lets the arrow keys step past either end without a check of their own.
    caret_ = std::clamp(index, 0, length());
    markChanged();
}

bool TextField::hasFocus() const {
    auto* onStage = stage();
    return onStage && onStage->focus().get() == this;
}

bool TextField::accepts(char32_t c) const {
    // Line breaks depend on multiline_ alone; the restrict set is not consulted for them.
    if (isLineBreak(c)) return multiline_;
    return !restrict_ || CharacterSet(utf8::decode(*restrict_)).allows(c);
}

bool TextField::insertText(std::string_view utf8Text) {
    if (type_ != Type::Input) return false;
    std::u32string typed;
    // A maxChars_ of 0 or less means no limit. With a limit of 10 and 8 characters present the
    // room is 2; text already over the limit leaves 0, not a negative number.
    std::size_t room = maxChars_ > 0 ? static_cast<std::size_t>(std::max(0, maxChars_ - length()))
                                     : std::numeric_limits<std::size_t>::max();
    for (char32_t c : utf8::decode(utf8Text)) {
        // Refused characters use up no room: with room for 2 and digits allowed, "a1b23" inserts
        // "12".
        if (typed.size() < room && accepts(c)) typed += c;
    }
    // When nothing is left to insert, no CHANGE is sent and kept HTML survives.
    if (typed.empty()) return false;
    content_->insert(static_cast<std::size_t>(caret_), typed, defaultFormat_);
    caret_ += static_cast<int>(typed.size());
    edited();
    return true;
}

void TextField::eraseAtCaret(bool forward) {
    // With the caret at 3, backspace removes character 2 and moves the caret to 2, while delete
    // removes character 3 and leaves the caret at 3.
    int from = forward ? caret_ : caret_ - 1;
    if (from < 0 || from >= length()) return;
    content_->erase(static_cast<std::size_t>(from), static_cast<std::size_t>(from) + 1);
    caret_ = from;
    edited();
}

// The result tells whether the field took the key. Backspace and the arrows count as taken even at
// the ends of the text; Enter counts when a line break was really inserted.
bool TextField::handleKeyDown(unsigned keyCode) {
    if (type_ != Type::Input) return false;
    switch (keyCode) {
        case KEY_BACKSPACE: eraseAtCaret(false); return true;
        case KEY_DELETE: eraseAtCaret(true); return true;
        case KEY_LEFT: setCaretIndex(caret_ - 1); return true;
        case KEY_RIGHT: setCaretIndex(caret_ + 1); return true;
        case KEY_HOME: setCaretIndex(0); return true;
        case KEY_END: setCaretIndex(length()); return true;
        case KEY_ENTER: return multiline_ && insertText("\n");
        default: return false;
    }
}

void TextField::textChanged() {
    layoutStale_ = true;
    markChanged();
}

// The event goes last, so that listeners find the text, caret and layout state already updated.
void TextField::edited() {
    htmlSource_.reset();
    textChanged();
    Event change(Event::CHANGE, true);
    dispatchEvent(change);
}

const TextLayout& TextField::layout() const {
    std::optional<double> wrapWidth;
    // Keeps a box narrower than its two gutters from asking for a negative width. It uses width_,
    // not boxWidth(), which may itself call layout().
    if (wordWrap_) wrapWidth = std::max(0.0, width_ - 2 * GUTTER);
    // A font registration makes the layout outdated too, even though the text has not changed.
    if (layoutStale_ || layoutFontGeneration_ != Fonts::generation()) {
        layout_->update(*content_, {defaultFormat_, wrapWidth});
        layoutStale_ = false;
        layoutFontGeneration_ = Fonts::generation();
    }
    return *layout_;
}

Point TextField::textOrigin() const {
    const auto& textLayout = layout();
    double shift = 0;
    if (!wordWrap_) {
        // With 40 units to spare, centred text moves by 20 and right-aligned text by 40. If the
        // text is wider than the box the room is negative, so centred text overflows on both sides
        // and right-aligned text on the left.
        double room = boxWidth() - 2 * GUTTER - textLayout.extent().width;
        switch (defaultFormat_.resolved().align.value()) {
            case TextAlign::Center: shift = room / 2; break;
            case TextAlign::Right: shift = room; break;
            default: break;
        }
    }
    return {GUTTER + shift, GUTTER};
}

void TextField::paint(cairo_t* cr, const ColorTransform& color) const {
    double width = boxWidth(), height = boxHeight();
    // The clip and the shift to the text origin end at the matching restore, so the border is
    // drawn in plain box coordinates.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_clip(cr);
    auto origin = textOrigin();
    cairo_translate(cr, origin.x, origin.y);
    layout().paint(cr, color);
    if (type_ == Type::Input && hasFocus()) {
        auto caret = layout().caretBox(static_cast<std::size_t>(caret_));
        setSourceColor(cr, color, defaultFormat_.resolved().color.value());
        cairo_rectangle(cr, caret.x, caret.y, 1, caret.height);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    if (border_ && width >= 1 && height >= 1) {
        cairo_save(cr);
        setSourceColor(cr, color, borderColor_);
        cairo_set_line_width(cr, 1);
        // A line of width 1 reaches half a unit to each side, so the inset of 0.5 keeps the border
        // wholly inside the box. The size check above prevents a negative rectangle.
        cairo_rectangle(cr, 0.5, 0.5, width - 1, height - 1);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

// The whole box counts as hit, including the parts without any glyph.
bool TextField::hitTestContent(Point local, bool) const { return ownContentBounds(false).contains(local); }

Rectangle TextField::ownContentBounds(bool) const { return {0, 0, boxWidth(), boxHeight()}; }

}  // namespace rt
