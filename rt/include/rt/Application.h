#pragma once
// The running program as the game sees it: its stage, what it was started with, and the way out.
// The host creates it with the stage, then calls the game's start function with it once. While a host
// lives, its application is current().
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

    // The host ends its loop after the current pass, and the program exits normally. Whatever asks for
    // it (the game, the window's close button, SIGINT or SIGTERM), the first request runs the
    // before-quit function first, so that the game can save.
    void quit() {
        if (quitRequested_) return;
        quitRequested_ = true;
        if (beforeQuit_) beforeQuit_();
    }
    bool quitRequested() const { return quitRequested_; }
    void setBeforeQuit(std::function<void()> beforeQuit) { beforeQuit_ = std::move(beforeQuit); }

    // The application of the living host; null when there is none.
    static Application* current() { return current_; }
    static void setCurrent(Application* application) { current_ = application; }

private:
    std::shared_ptr<Stage> stage_;
    HostOptions options_;
    bool quitRequested_ = false;
    std::function<void()> beforeQuit_;
    static inline Application* current_ = nullptr;
};

// The game's entry: builds its display tree on the stage and registers its listeners.
using StartFunction = std::function<void(Application&)>;

}  // namespace rt
