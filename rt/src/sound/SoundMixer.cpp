/*
 * Passes the program-wide volume and the shutdown on to the one audio mixer instance.
 */
#include "rt/SoundMixer.h"

#include "Mixer.h"

namespace rt {

double SoundMixer::volume() { return audio::Mixer::instance().volume(); }

void SoundMixer::setVolume(double volume) { audio::Mixer::instance().setVolume(volume); }

void SoundMixer::close() { audio::Mixer::instance().close(); }

}  // namespace rt
