/*
 * Turns what happens in the game into named statistics events whose parameters are texts. Times
 * are reported as ranges and numbers are padded with zeros, so that values group and sort well.
 * Stored properties hold the first start, the entered name and the highest levels reported, which
 * keeps one-time events from repeating. A level is a pair of calls: _startLevel stores its number,
 * opponent and start time, and _endLevel reports from these and closes it.
 */
#include "engine/core/OStatisticFlurry.h"

#include <array>
#include <cmath>
#include <limits>

#include "engine/game/OGame.h"
#include "rt/Clock.h"
#include "rt/System.h"

namespace {

struct Bucket {
    double from;
    const char* label;
};

constexpr double kNoLimit = std::numeric_limits<double>::infinity();

// Each bucket reaches up to the next one's lower bound; the last has no limit.
constexpr std::array<Bucket, 8> kDurationSeconds{{{0, "1: 00-30 sec"},
                                                  {30, "2: 30-60 sec"},
                                                  {60, "3: 01-02 min"},
                                                  {120, "4: 02-05 min"},
                                                  {300, "5: 05-10 min"},
                                                  {600, "6: 10-20 min"},
                                                  {1200, "7: 20-60 min"},
                                                  {3600, "8: 60-.. min"}}};

// The lower bounds are in minutes, for example 1440 for one day. Both tables must stay in
// ascending order without gaps, since label takes the next row's start as the limit.
constexpr std::array<Bucket, 11> kMinutesSinceStart{{{0, "01: 00-05 min"},
                                                     {5, "02: 05-20 min"},
                                                     {20, "03: 20-60 min"},
                                                     {60, "04: 01-03 hour"},
                                                     {180, "05: 03-10 hour"},
                                                     {600, "06: 10-24 hour"},
                                                     {1440, "07: 01-02 day"},
                                                     {2880, "08: 02-05 day"},
                                                     {7200, "09: 05-10 day"},
                                                     {14400, "10: 10-30 day"},
                                                     {43200, "11: 30-.. day"}}};

// The lower bound belongs to a bucket and the upper one does not: 29.9 seconds give "1: 00-30 sec"
// and 30 give "2: 30-60 sec". A negative value or NaN fits no bucket and gives "null".
template <std::size_t N>
std::string label(const std::array<Bucket, N>& buckets, double value) {
    for (std::size_t i = 0; i < N; ++i) {
        double below = i + 1 < N ? buckets[i + 1].from : kNoLimit;
        if (value >= buckets[i].from && value < below) return buckets[i].label;
    }
    return "null";
}

}  // namespace

std::string OStatisticFlurry::durationLabel(double seconds) { return label(kDurationSeconds, seconds); }

std::string OStatisticFlurry::sinceStartLabel(double minutes) { return label(kMinutesSinceStart, minutes); }

// Numbers longer than the width are not cut: with width 4, 7 becomes "0007" and 12345 stays
// "12345".
std::string OStatisticFlurry::padded(int number, int width) {
    std::string text = std::to_string(number);
    if (int(text.size()) < width) text.insert(0, std::size_t(width) - text.size(), '0');
    return text;
}

// Beyond level 200 one level in three counts: 201 and 202 do not, 203 and 206 do.
bool OStatisticFlurry::isUniqueLevel(int level) { return level <= 200 || (level - 200) % 3 == 0; }

// Rounds to the nearest whole minute, halves upwards: 90000 ms are 1.5 minutes and give 2.
double OStatisticFlurry::nowMinutes() { return std::floor(rt::System::epochMs() / 60000.0 + 0.5); }

void OStatisticFlurry::_clickButton(std::string_view buttonId, const std::vector<rt::Value>& values) {
    // A value the caller did not pass is sent as an empty text instead of reading past the end.
    auto value = [&](std::size_t i) { return i < values.size() ? values[i].toString() : std::string(); };
    // These buttons share one event and are told apart by its type. An id that matches no branch
    // sends nothing.
    if (buttonId == BUTTON_HELP || buttonId == BUTTON_OPTIONS || buttonId == BUTTON_HIGHTSCORES ||
        buttonId == BUTTON_MOREGAMES || buttonId == BUTTON_LOGO || buttonId == BUTTON_RATE_IN_MAINMENU ||
        buttonId == BUTTON_RATE_IN_RESULTS || buttonId == BUTTON_SHARE) {
        logEvent("btn_click", {{"type", std::string(buttonId)}});
    } else if (buttonId == BUTTON_PLAY) {
        // Further presses are not reported while the flag is set.
        if (_isPlayClicked) return;
        _isPlayClicked = true;
        logEvent("play_started");
    } else if (buttonId == BUTTON_BANNER_IN_MOREGAMES) {
        logEvent("click_moregames", {{"id", value(0)}, {"position", value(1)}});
    } else if (buttonId == BUTTON_BANNER_IN_GAME) {
        logEvent("click_ingame", {{"id", value(0)}});
    } else if (buttonId == BUTTON_RATE_IN_RATE) {
        rateClicked();
    } else if (buttonId == BUTTON_SKIP_IN_RATE) {
        logEvent("click_rate", {{"type", "skip"}});
    } else if (buttonId == BUTTON_CANCEL_IN_RATE) {
        logEvent("click_rate", {{"type", "cancel"}});
    }
}

void OStatisticFlurry::rateClicked() {
    // A level of -1 means that none has been recorded yet, so the game's own level is taken and
    // kept.
    if (_gameLevel == -1 && _game) _gameLevel = _game->prLevel();
    rt::Value start = getProperty("time_start");
    // Without a stored start time the difference is NaN, which the label turns into "null". A
    // start at minute 1000 and a click at minute 1090 give 90, hence "04: 01-03 hour".
    double minutes = start.isNumber() ? nowMinutes() - start.toNumber() : std::nan("");
    logEvent("click_rate", {{"type", "rate"}, {"level", padded(_gameLevel, 4)}, {"time", sinceStartLabel(minutes)}});
}

void OStatisticFlurry::_showedWindow(std::string_view windowId) {
    // Other windows are not reported.
    if (windowId == WINDOW_MOREGAMES || windowId == WINDOW_INGAME_BANNER || windowId == WINDOW_RATE)
        logEvent("ad_showed", {{"type", std::string(windowId)}});
}

void OStatisticFlurry::_gameLoaded(int platformId, const std::string& language) {
    logEvent("game_loaded", {{"platform", padded(platformId, 2)}, {"language", language}});
    _currentLanguage = language;
    // Written only when absent, so later loads keep the first start and rateClicked measures from
    // there.
    if (getProperty("time_start").isNullish()) setProperty("time_start", nowMinutes());
}

void OStatisticFlurry::_nameEntered() {
    // The property is set after the event, so the name is reported once for as long as the
    // property is kept.
    if (getProperty("name_entered").toBoolean()) return;
    logEvent("name_entered");
    setProperty("name_entered", true);
}

void OStatisticFlurry::_languageChanged(const std::string& language) {
    // Choosing the current language again is no change. _gameLoaded sets the language that the
    // first change is compared with.
    if (language == _currentLanguage) return;
    logEvent("language_changed", {{"from", _currentLanguage}, {"to", language}});
    _currentLanguage = language;
}

void OStatisticFlurry::sendUnique(std::string_view recordKey, const std::string& event, int level,
                                  const Parameters& parameters) {
    // The record is the highest level seen so far, so replaying that level or a lower one ends
    // here.
    if (level <= getProperty(recordKey).toInt()) return;
    if (isUniqueLevel(level)) logEvent(event, parameters);
    // The record also moves on for levels that isUniqueLevel leaves out. From a record of 200,
    // level 201 is stored without an event, and 203 is then stored and sent.
    setProperty(recordKey, level);
}

void OStatisticFlurry::_startLevel(int level, int realLevel, bool opponent) {
    Parameters parameters{{"level", padded(level, 4)}, {"opponent", opponent ? "1" : "0"}};
    // Sent on every start, replays included, while sendUnique repeats the same parameters just for
    // a new highest level.
    logEvent("level_started", parameters);
    sendUnique("last_level_started", "level_started_unique", level, parameters);
    _gameLevel = level;
    _realLevel = realLevel;
    _hasOpponent = opponent;
    // A start time other than -1 marks the level as running, which _endLevel checks.
    _levelTime = rt::getTimer();
}

void OStatisticFlurry::_endLevel(bool won, bool beatOpponent) {
    // No level is running, so a second end for the same start sends nothing.
    if (_levelTime == -1) return;
    // The timer counts milliseconds: 95000 are 95 seconds and give "3: 01-02 min".
    std::string time = durationLabel(double(rt::getTimer() - _levelTime) / 1000.0);
    // Without an opponent the caller's flag has no effect.
    bool beat = _hasOpponent && beatOpponent;
    // "0" is a win that also beat the opponent, "1" any other win, and "2" a lost level, even if
    // the opponent was beaten.
    std::string status = won && beat ? "0" : won ? "1" : "2";
    // Put in front of the time and the status, so that one parameter shows both: real level 7
    // gives "007 - 3: 01-02 min".
    std::string real = padded(_realLevel, 3);
    Parameters parameters{{"level", padded(_gameLevel, 4)},
                          {"time", time},
                          {"status", status},
                          {"level_time", real + " - " + time},
                          {"level_status", real + " - " + status}};
    logEvent("level_complete", parameters);
    sendUnique("last_level_complete", "level_complete_unique", _gameLevel, parameters);
    // Reset last, after the events that describe the level have been sent.
    _levelTime = -1;
}

void OStatisticFlurry::_customEvent(const std::string& name, const rt::Value& parameters, double timeMs) {
    Parameters sent;
    // Parameters that are not an object are left out, and the event is still sent.
    if (parameters.isObject())
        for (const auto& [key, value] : parameters.asObject().members) sent.emplace_back(key, value.toString());
    // A time of 0 or less means none was given. Others are converted to minutes for the long
    // table: 90000 ms are 1.5 and give "01: 00-05 min".
    if (timeMs > 0) sent.emplace_back("time", sinceStartLabel(timeMs / 60000.0));
    logEvent(name, sent);
}
