#pragma once
// A text format: the look of a run of characters, as the game's platform describes it.
//
// Every property is optional: an unset property leaves the one underneath as it is when a format is
// applied over another (setTextFormat), and getTextFormat over a range leaves unset what differs within
// it. resolved() fills what is unset with the runtime's defaults: the shipped font family, 12 px, black,
// regular, no letter spacing, left alignment, no leading. Sizes, letter spacing and leading are pixels;
// letter spacing is added between characters. align and leading act on whole fields: a field uses those
// of its default format.
#include <cstdint>
#include <optional>
#include <string>

namespace rt {

enum class TextAlign { Left, Center, Right };

struct TextFormat {
    std::optional<std::string> font = {};
    std::optional<double> size = {};
    std::optional<std::uint32_t> color = {};  // 0xRRGGBB
    std::optional<bool> bold = {};
    std::optional<double> letterSpacing = {};
    std::optional<TextAlign> align = {};
    std::optional<double> leading = {};
    std::optional<std::string> url = {};  // the target of a link (href); no effect on the look

    // This format with every property that `over` sets replaced by it.
    TextFormat overlaidWith(const TextFormat& over) const;
    // Only the properties both formats set to the same value.
    TextFormat commonWith(const TextFormat& other) const;
    // Every property set: unset ones take the defaults above.
    TextFormat resolved() const;

    bool operator==(const TextFormat&) const = default;
};

}  // namespace rt
