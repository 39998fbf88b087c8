#pragma once
// The names of the commands that a running level's objects send to the in-game screen. Each constant
// is its own name. The rules object sends ChangeTime [seconds left], TimeEnd, DecreaseTime [seconds
// taken off] and AddScoreSound; the play field sends RemoveObject [item index], CurrentObjectSound and
// WrongObjectSound. The other names are reserved: nothing sends or handles them.
#include <string_view>

struct Command {
    static constexpr std::string_view ChangeTime = "ChangeTime";
    static constexpr std::string_view TimeEnd = "TimeEnd";
    static constexpr std::string_view DecreaseTime = "DecreaseTime";
    static constexpr std::string_view AddScoreSound = "AddScoreSound";
    static constexpr std::string_view RemoveObject = "RemoveObject";
    static constexpr std::string_view CurrentObjectSound = "CurrentObjectSound";
    static constexpr std::string_view WrongObjectSound = "WrongObjectSound";
    static constexpr std::string_view ChangeCurrentObject = "ChangeCurrentObject";
    static constexpr std::string_view BeginFreeze = "BeginFreeze";
    static constexpr std::string_view EndFreeze = "EndFreeze";
    static constexpr std::string_view AddHint = "AddHint";
    static constexpr std::string_view ApplyHint = "ApplyHint";
    static constexpr std::string_view DisableHint = "DisableHint";
    static constexpr std::string_view ScoreForHint = "ScoreForHint";
    static constexpr std::string_view StartHintsPanelSplash = "StartHintsPanelSplash";
    static constexpr std::string_view StopHintsPanelSplash = "StopHintsPanelSplash";
    static constexpr std::string_view ChangeText = "ChangeText";
    static constexpr std::string_view DoubleClick = "DoubleClick";
};
