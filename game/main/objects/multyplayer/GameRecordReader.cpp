/*
 * Walks the record with position_, which parse() advances only past a fully valid event. When
 * parse() fails, next() reports the place and jumps to the end, so later calls return none without
 * another trace.
 */
#include "main/objects/multyplayer/GameRecordReader.h"

#include <string_view>

#include "rt/Trace.h"

namespace {

constexpr std::size_t kDelayWidth = 3;
constexpr std::size_t kEventWidth = kDelayWidth + 1;
constexpr std::size_t kFindWidth = kEventWidth + 1;

}  // namespace

GameRecordReader::GameRecordReader(std::string record, int itemCount)
    : record_(std::move(record)), itemCount_(itemCount) {}

std::optional<GameRecordEvent> GameRecordReader::next() {
    // Tells a clean end from a damaged one, which parse() alone reports in the same way.
    if (position_ == record_.size()) return std::nullopt;
    auto event = parse();
    if (!event) {
        rt::trace("[record] unreadable from character " + std::to_string(position_) + " of " +
                  std::to_string(record_.size()) + "; the rest is ignored");
        position_ = record_.size();
    }
    return event;
}

std::optional<GameRecordEvent> GameRecordReader::parse() {
    std::string_view rest = std::string_view(record_).substr(position_);
    if (rest.size() < kEventWidth) return std::nullopt;
    auto delay = AIConvertChar::FromChar(rest.substr(0, kDelayWidth));
    auto code = AIConvertChar::FromChar(rest.substr(kDelayWidth, 1));
    if (!delay || !code) return std::nullopt;
    GameRecordEvent event{.delay = *delay, .code = *code};
    if (!event.isFind()) {
        position_ += kEventWidth;
        return event;
    }
    if (rest.size() < kFindWidth) return std::nullopt;
    auto index = AIConvertChar::FromChar(rest.substr(kEventWidth, 1));
    if (!index || !isNewItem(*index)) return std::nullopt;
    // Nothing is marked or advanced until all checks have passed. "4TAAC" gives delay 1234, code 0
    // and index 2, and moves on by 5.
    found_.set(*index);
    event.index = *index;
    position_ += kFindWidth;
    return event;
}

// The index comes from one base-62 digit, so it is at most 61 and within the bitset, whatever
// itemCount_ is.
bool GameRecordReader::isNewItem(int index) const { return index < itemCount_ && !found_.test(index); }
