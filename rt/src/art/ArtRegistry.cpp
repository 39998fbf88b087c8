/*
 * Resolves names to art classes, first among those already known, then among the files of the art
 * directory. A class built from a file is kept until reset(), but its file is decoded only for the
 * first instance or when a picture is prepared ahead.
 */
#include "rt/ArtRegistry.h"

#include <algorithm>
#include <cctype>
#include <future>

#include "rt/Bitmap.h"
#include "rt/PictureDecoder.h"
#include "rt/Sprite.h"
#include "rt/SvgArt.h"
#include "rt/Trace.h"

namespace rt {
namespace {

// Keeps dots and path separators out of names that become file names: "Ship_2" passes, "../Ship"
// does not. The cast is needed because isalnum is undefined for negative chars.
bool isClassName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
}

ArtClass::Factory vectorFactory(std::filesystem::path file) {
    // The document is read on the first instance, then kept.
    return [file = std::move(file), art = std::shared_ptr<const SvgArt>()]() mutable -> std::shared_ptr<DisplayObject> {
        if (!art) art = SvgArt::load(file);
        return art->instantiate();
    };
}

// A picture's pixels, decoded once: on a worker thread once prepared, else by the first instance.
struct PictureSource {
    std::filesystem::path file;
    // Shared, so that get() can be called again for each further instance; invalid until the first
    // decode().
    std::shared_future<std::shared_ptr<BitmapData>> pixels;

    void decode(std::launch where) {
        // The first call fixes the mode, later ones change nothing. The lambda copies the path, so
        // a worker does not depend on this struct.
        if (!pixels.valid()) pixels = std::async(where, [file = file] { return loadPicture(file); }).share();
    }
};

std::shared_ptr<const ArtClass> pictureClass(std::string name, std::filesystem::path file) {
    auto source = std::make_shared<PictureSource>(PictureSource{std::move(file), {}});
    return std::make_shared<const ArtClass>(
        std::move(name),
        [source]() -> std::shared_ptr<DisplayObject> {
            // Without an earlier prepare, the decoding runs inside get() below, on this thread;
            // with one, get() waits for the worker.
            source->decode(std::launch::deferred);
            return std::make_shared<Bitmap>(source->pixels.get());
        },
        [source] { source->decode(std::launch::async); });
}

}  // namespace

ArtRegistry& ArtRegistry::instance() {
    static ArtRegistry registry;
    return registry;
}

void ArtRegistry::setArtDirectory(std::filesystem::path directory) { directory_ = std::move(directory); }

void ArtRegistry::define(std::string name, ArtClass::Factory factory) {
    auto artClass = std::make_shared<const ArtClass>(name, std::move(factory));
    classes_[std::move(name)] = std::move(artClass);
}

std::shared_ptr<const ArtClass> ArtRegistry::find(std::string_view name) {
    if (auto known = classes_.find(name); known != classes_.end()) return known->second;
    // Defined names were matched above, so they may hold characters this check refuses.
    auto artClass = isClassName(name) ? classFromFile(std::string(name)) : nullptr;
    if (!artClass) {
        // A miss is not stored, so a file added later is still found.
        trace("ArtRegistry: no art class \"" + std::string(name) + "\"");
        return nullptr;
    }
    classes_.emplace(name, artClass);
    return artClass;
}

std::shared_ptr<const ArtClass> ArtRegistry::classFromFile(const std::string& name) const {
    // An empty directory would make the path relative to the working directory.
    if (directory_.empty()) return nullptr;
    // The vector file wins over pictures of the same name, and .png over .jpg.
    auto vector = directory_ / (name + ".svg");
    if (std::filesystem::is_regular_file(vector)) return std::make_shared<const ArtClass>(name, vectorFactory(vector));
    for (const char* extension : {".png", ".jpg"}) {
        auto picture = directory_ / (name + extension);
        if (std::filesystem::is_regular_file(picture)) return pictureClass(name, picture);
    }
    return nullptr;
}

void ArtRegistry::reset() {
    directory_.clear();
    classes_.clear();
}

}  // namespace rt
