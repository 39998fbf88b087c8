/*
 * Writes an event in the field order that GameRecordReader parses, adding the index only for a
 * find.
 */
#include "main/objects/multyplayer/GameRecordEvent.h"

#include "main/objects/multyplayer/AIConvertChar.h"

std::string GameRecordEvent::encoded() const {
    std::string text = AIConvertChar::ToTriadChar(delay);
    text += AIConvertChar::ToChar(code);
    if (isFind()) text += AIConvertChar::ToChar(index);
    return text;
}
