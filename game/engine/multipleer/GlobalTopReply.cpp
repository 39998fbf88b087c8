/*
 * Turns a tops reply into the rows the screens show.
 */
#include "engine/multipleer/GlobalTopReply.h"

#include "engine/multipleer/ServerText.h"
#include "rt/Xml.h"

rt::Value readGlobalTop(std::string_view reply) {
    auto root = rt::xml::parse(reply);
    // Null means there is no top to show; a "global-tops" element without players gives an empty
    // array instead, so callers can tell the two apart.
    if (!root) return nullptr;
    const rt::XmlNode tops = root->child("global-tops");
    if (!tops) return nullptr;
    rt::Value rows = rt::Value::array();
    for (const rt::XmlNode& player : tops.children("player")) {
        rows.asArray().push(rt::Value::object({{"iName", shownServerText(player.attribute("name"))},
                                               {"iScore", shownServerText(player.text())},
                                               {"iMe", player.attribute("me")}}));
    }
    return rows;
}
