#pragma once
// How loud a sound channel plays, 0 silent to 1 full, and where: pan -1 left, 0 centre, 1 right (the
// other side is attenuated). Values outside those ranges are clamped when applied.
namespace rt {

struct SoundTransform {
    double volume = 1;
    double pan = 0;
};

}  // namespace rt
