#include "engine/interface/OApplication.h"

#include "engine/core/OGlobal.h"

OApplication* OApplication::sInstance = nullptr;

OApplication::OApplication(std::string_view name) {
    sInstance = this;
    OGlobal::AppName(name);
}

OApplication::~OApplication() {
    if (sInstance == this) sInstance = nullptr;
}

int OApplication::prMenuItem() {
    if (iMenuItems.empty()) return -1;
    int windowId = iMenuItems.back();
    iMenuItems.pop_back();
    return windowId;
}
