#pragma once
// The analytics object that turns the facade's calls into events with text parameters and hands them
// to its back end (logEvent). Per run it remembers whether Play was pressed, the current language and
// the running level; across runs it keeps in "statistic_config" the minute of the first start
// ("time_start"), whether a name was ever entered and the highest levels started and completed.
//
// Levels above 200 count as unique only every third level (203, 206, ...), which keeps the number of
// distinct event values in check.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/OStatisticSystem.h"

class OStatisticFlurry : public OStatisticSystem {
public:
    // Parameter names and their values as text, in order.
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    // The label of a level's duration in seconds, and of the minutes since the first start; "null"
    // for a value that no bucket holds (negative or not a number).
    static std::string durationLabel(double seconds);
    static std::string sinceStartLabel(double minutes);
    // The number in decimal, padded on the left with "0" to the width (never cut).
    static std::string padded(int number, int width);
    static bool isUniqueLevel(int level);

protected:
    void _clickButton(std::string_view buttonId, const std::vector<rt::Value>& values) override;
    void _showedWindow(std::string_view windowId) override;
    void _gameLoaded(int platformId, const std::string& language) override;
    void _nameEntered() override;
    void _languageChanged(const std::string& language) override;
    void _startLevel(int level, int realLevel, bool opponent) override;
    void _endLevel(bool won, bool beatOpponent) override;
    void _customEvent(const std::string& name, const rt::Value& parameters, double timeMs) override;

    // The back end's one way out; empty here.
    virtual void logEvent(const std::string& name, const Parameters& parameters = {}) {}

private:
    // Minutes since 1970-01-01 UTC, to the nearest whole minute.
    static double nowMinutes();
    void rateClicked();
    // Sends the unique event when the level beats the stored highest one under the unique rule, and
    // stores it as the highest whether or not it was sent.
    void sendUnique(std::string_view recordKey, const std::string& event, int level,
                    const Parameters& parameters);

    bool _isPlayClicked = false;
    std::string _currentLanguage;
    int _gameLevel = -1;
    int _realLevel = 0;
    std::int64_t _levelTime = -1;
    bool _hasOpponent = false;
};
