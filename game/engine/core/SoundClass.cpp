/*
 * Each call loads a new sound from the application's sounds folder, using name_ plus ".wav".
 */
#include "engine/core/SoundClass.h"

#include "rt/Files.h"

std::shared_ptr<rt::Sound> SoundClass::instantiate() const {
    auto sound = std::make_shared<rt::Sound>();
    sound->load(rt::files::rootPath(rt::FileRoot::Application) / "sounds" / (name_ + ".wav"));
    return sound;
}
