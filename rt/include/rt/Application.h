#pragma once
// The running program as the game sees it: its stage, what it was started with, and the way out.
// The host creates it with the stage, then calls the game's start function with it once.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "rt/HostOptions.h"

namespace rt {

class Stage;

class Application {
public:
    Application(std::shared_ptr<Stage> stage, HostOptions options)
        : stage_(std::move(stage)), options_(std::move(options)) {}

    Stage& stage() const { return *stage_; }
    const std::shared_ptr<Stage>& stagePointer() const { return stage_; }
    const HostOptions& options() const { return options_; }
    // The launch parameters: name to text, each as given (possibly empty).
    const std::map<std::string, std::string>& parameters() const { return options_.launchParameters; }

    // The host ends its loop after the current pass, and the program exits normally.
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    std::shared_ptr<Stage> stage_;
    HostOptions options_;
    bool quitRequested_ = false;
};

// The game's entry: builds its display tree on the stage and registers its listeners.
using StartFunction = std::function<void(Application&)>;

}  // namespace rt
