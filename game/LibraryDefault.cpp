#include "LibraryDefault.h"

#include "UIColours.h"
#include "UILayoutSet.h"
#include "UI_EN.h"

const rt::Value& LibraryDefault::OWGameNameColor() {
    static const rt::Value list = UIColours::GameName();
    return list;
}

const rt::Value& LibraryDefault::OWPlayersColor() {
    static const rt::Value list = UIColours::Players();
    return list;
}

std::shared_ptr<LayoutSet> LibraryDefault::Build() { return UI_EN::Build(); }
