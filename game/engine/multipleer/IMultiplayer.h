#pragma once
// What the screens ask of a multiplayer service: a connection state (OMultiplayerConst), the players
// online, the global top, requests sent by command (Turn) and a queue of reply texts polled every frame.
#include <optional>
#include <string>

#include "rt/Value.h"

class IMultiplayer {
public:
    virtual ~IMultiplayer() = default;

    // The last error, if any.
    virtual std::optional<std::string> prError() const = 0;
    virtual int prErrorsCount() const = 0;
    virtual int prUsersCount() const = 0;
    virtual rt::Value prGameParams() const = 0;
    virtual void prGameParams(const rt::Value& params) = 0;
    // The oldest queued reply, if any.
    virtual std::optional<std::string> prOpponentTurn() const = 0;
    // Drops every queued reply, or only the oldest.
    virtual void ClearOpponentTurn(bool all = false) = 0;
    virtual int State() const = 0;
    // Enters the state and runs its entry action.
    virtual void State(int state) = 0;
    virtual void Init(const std::string& name, const std::string& uniqueCode) = 0;
    virtual void Free() = 0;
    // A command array: its first element names the request, the others are its arguments.
    virtual void Turn(const rt::Value& command = nullptr) = 0;
    virtual void ChatMessage(const rt::Value& message = nullptr) = 0;
    virtual bool isConnected() const = 0;
    virtual void disconnect() = 0;
    virtual void OnEnterFrame() = 0;
    // An array of rows (objects with the texts iName, iScore and iMe, "1" on the player's own row), or
    // null while there is none.
    virtual rt::Value GetGlobalTop() const = 0;
};
