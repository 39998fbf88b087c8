/*
 * Builds the XML reply of an ad service from plain structs, so that a test states only the fields
 * it cares about and defaults fill in the rest. adGame makes a typical game, and a list of such
 * games goes to adListXml, whose text serves both as a shipped list and as a server's reply.
 */
#pragma once
// Ad lists written for tests: games with pictures and captions, as the ad service sends them.
#include <string>
#include <vector>

struct TestAdPicture {
    std::string id;
    std::string type = "icon";
    std::string update = "1";
};

struct TestAdGame {
    std::string id;
    std::string gameId;
    std::string weight = "10";
    std::vector<TestAdPicture> pictures;
    std::string url = "https://games.example.com/go";
    std::vector<std::pair<std::string, std::string>> texts = {{"small_caption", "Game"}, {"big_caption", "A game"}};
};

// Values go in unescaped, so a caller must not pass a raw & or <. lastUpdated is a string, so a
// value that is no number can be sent too.
inline std::string adListXml(const std::vector<TestAdGame>& games, const std::string& lastUpdated = "1700000000000") {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<ns2:get-ads-response xmlns:ns2=\"urn:test:ads\"><games>";
    for (const auto& game : games) {
        xml += "<game><id>" + game.id + "</id><game-id>" + game.gameId + "</game-id><platform-id>5</platform-id>";
        xml += "<weight>" + game.weight + "</weight><url>" + game.url + "</url><images>";
        for (const auto& p : game.pictures) {
            xml += "<image update=\"" + p.update + "\" type=\"" + p.type + "\">" + p.id + "</image>";
        }
        xml += "</images><texts>";
        for (const auto& [type, text] : game.texts) xml += "<text type=\"" + type + "\">" + text + "</text>";
        xml += "</texts></game>";
    }
    return xml + "</games><last-updated>" + lastUpdated + "</last-updated></ns2:get-ads-response>";
}

// A game with an icon and a banner picture: ids <id>1 and <id>2.
inline TestAdGame adGame(const std::string& id, const std::string& weight = "10", const std::string& update = "1") {
    // For example, adGame("2") has the game id 92, the icon 21 and the screen 22; update applies
    // to both pictures.
    return {id, "9" + id, weight, {{id + "1", "icon", update}, {id + "2", "screen", update}}};
}
