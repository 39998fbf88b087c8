#pragma once
// The receiving end of the command bus: at most one handler per command name. Commands whose name has
// no handler are ignored.
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "rt/Value.h"

class OReceiver {
public:
    using Handler = std::function<void(std::span<const rt::Value> args)>;

    // Registers the handler under the name, replacing the one registered before.
    void AddListener(std::string_view name, Handler handler);
    void RemoveListener(std::string_view name);
    // Calls the handler registered under the name, if any, with the arguments.
    void Reaction(std::string_view name, std::span<const rt::Value> args) const;

private:
    std::map<std::string, Handler, std::less<>> iHandlers;
};
