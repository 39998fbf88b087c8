#pragma once
// What a level's rules object needs of its play field. The field itself is made by the rules object
// (see OGGame::FieldMaker) and calls back on it: CalculateScore for each find, Miss for each miss,
// State(OGGame::stLevelComplite) when its last item is found, and Sender() to send its own commands.
#include <string>

class IGField {
public:
    virtual ~IGField() = default;

    // The player's game record so far.
    virtual const std::string& recordString() const = 0;
    virtual void prVisible(bool visible) = 0;
    // Ends the field's input and timers and frees its children; the rules object calls it once.
    virtual void Free() = 0;
};
