#pragma once
// A rating client that sends nothing. It keeps the players it was started for and reports the state,
// the error count, the players online and the global top that the test gives it. Its state follows
// the real client's rules as far as the shell sees them: stNone until started, stConnection once
// started, and whatever the shell or the test sets.
#include <optional>
#include <string>
#include <vector>

#include "engine/multipleer/IMultiplayer.h"
#include "engine/multipleer/OMultiplayerConst.h"
#include "rt/Value.h"

class FakeRating final : public IMultiplayer {
public:
    std::vector<std::string> started;  // "name/code" of each Init
    int state = OMultiplayerConst::stNone;
    int errors = 0;
    int usersCount = 0;
    rt::Value top;  // null: none has arrived

    std::optional<std::string> prError() const override { return std::nullopt; }
    int prErrorsCount() const override { return errors; }
    int prUsersCount() const override { return usersCount; }
    rt::Value prGameParams() const override { return nullptr; }
    void prGameParams(const rt::Value&) override {}
    std::optional<std::string> prOpponentTurn() const override { return std::nullopt; }
    void ClearOpponentTurn(bool) override {}
    int State() const override { return state; }
    void State(int newState) override { state = newState; }
    void Init(const std::string& name, const std::string& code) override {
        started.push_back(name + "/" + code);
        state = OMultiplayerConst::stConnection;
    }
    void Free() override {}
    void Turn(const rt::Value&) override {}
    void ChatMessage(const rt::Value&) override {}
    bool isConnected() const override { return true; }
    void disconnect() override {}
    void OnEnterFrame() override {}
    rt::Value GetGlobalTop() const override { return top; }
};
