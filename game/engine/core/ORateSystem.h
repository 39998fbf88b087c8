#pragma once
// The base of rate dialogs: keeps the game's store package id and the game name shown in the dialog.
// Its showDialog does nothing; the support system is given a subclass that asks the player.
#include <functional>
#include <string>

class ORateSystem {
public:
    // The player's answer: 0 "No thank you", 1 rated (after the return from the store page), 2 later,
    // -1 no dialog on this platform.
    using Answer = std::function<void(int answer)>;

    ORateSystem(std::string gameStoreId, std::string gameName, const std::string& /*storeUrl*/ = "")
        : _gameStoreId(std::move(gameStoreId)), _gameName(std::move(gameName)) {}
    virtual ~ORateSystem() = default;

    virtual void showDialog(Answer /*onHide*/) {}

protected:
    std::string _gameStoreId;
    std::string _gameName;
};
