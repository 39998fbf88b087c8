#pragma once

#include <string_view>
#include <vector>

#include "engine/interface/OWindow.h"

// The application root, first slice: the one instance and its window-id stack, as the dialog bases
// use them. The application shell completes it.
class OApplication : public OWindow {
public:
    // The root, set by its constructor.
    static OApplication* sInstance;

    // Records the application name (OGlobal::AppName).
    explicit OApplication(std::string_view name);
    ~OApplication() override;

    // The window-id stack: reading pops the id pushed last, -1 when the stack is empty; setting pushes.
    int prMenuItem();
    void prMenuItem(int windowId) { iMenuItems.push_back(windowId); }

private:
    std::vector<int> iMenuItems;
};
