/*
 * Builds the key/value record of one game. It starts from a blank record so that the picture and
 * caption keys exist even when the game has none, then writes the game's own fields, its pictures
 * and last its captions.
 */
#include "engine/ad/AdEntryRecord.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <span>

namespace {

constexpr std::array<std::string_view, 2> kPictureKeys = {"icon", "screen"};
constexpr std::array<std::string_view, 3> kCaptionKeys = {"small_caption", "big_caption", "body_caption"};
constexpr std::array<std::string_view, 4> kEntryKeys = {"id", "gameId", "url", "weight"};

std::string lowerCased(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool isIn(std::string_view key, std::span<const std::string_view> keys) { return std::ranges::find(keys, key) != keys.end(); }

bool isKnownKey(std::string_view key) {
    return isIn(key, kEntryKeys) || isIn(key, kPictureKeys) || isIn(key, kCaptionKeys);
}

// A picture or caption of type `key` may write it when it is its own kind's key or no known key.
bool mayWrite(std::string_view key, std::span<const std::string_view> ownKeys) {
    // A picture typed "small_caption" is refused because that key belongs to the captions, while
    // an unknown type such as "banner" passes for both kinds. An empty type is refused.
    return !key.empty() && (isIn(key, ownKeys) || !isKnownKey(key));
}

rt::Value blankRecord(int id) {
    return rt::Value::object({{"id", id},
                              {"url", ""},
                              {"icon", ""},
                              {"screen", ""},
                              {"small_caption", ""},
                              {"big_caption", ""},
                              {"body_caption", ""}});
}

}  // namespace

rt::Value AdEntryRecord::make(const AdGame& game, const PictureAddress& address) {
    rt::Value record = blankRecord(game.id);
    auto& members = record.asObject();
    members.set("gameId", game.gameId);
    members.set("url", game.url);
    members.set("weight", static_cast<int>(game.weight));
    for (const auto& picture : game.pictures) {
        const std::string key = lowerCased(picture.type);
        // Later entries overwrite earlier ones of the same key, so the last of two icons wins, and
        // a caption replaces a picture that shares its unknown type.
        if (isSafePictureId(picture.id) && mayWrite(key, kPictureKeys)) members.set(key, address(picture.id));
    }
    for (const auto& caption : game.captions) {
        const std::string key = lowerCased(caption.type);
        if (mayWrite(key, kCaptionKeys)) members.set(key, caption.text);
    }
    return record;
}

// This record has no gameId or weight key, unlike one from make.
rt::Value AdEntryRecord::none() { return blankRecord(-1); }
