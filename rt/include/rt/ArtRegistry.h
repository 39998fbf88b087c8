#pragma once
// Art looked up by class name, as the game's art library offers it.
//
// An ArtClass makes a new instance on every call: a fresh display tree for vector art, a new Bitmap for
// a picture (the pictures' pixels are decoded once, on the first instance or ahead of it on a worker
// thread when the class is prepared, and shared by all).
//
// The registry finds a class by name: first among the classes defined in code (the font carrier,
// pictures generated at run time), then as a file of the art folder (the application directory's
// art/): <name>.svg, then <name>.png, <name>.jpg. Names are letters, digits and underscores
// ("UI_OIRight", "OEmbedsLevels_MasksLevel1"). An unknown name gives null and a trace line. A file
// that cannot be read still gives a class, whose instances are empty (with a trace line when read).
// Main thread only.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace rt {

class DisplayObject;

class ArtClass {
public:
    using Factory = std::function<std::shared_ptr<DisplayObject>()>;

    ArtClass(std::string name, Factory factory, std::function<void()> prepare = {})
        : name_(std::move(name)), factory_(std::move(factory)), prepare_(std::move(prepare)) {}

    const std::string& name() const { return name_; }
    std::shared_ptr<DisplayObject> instantiate() const { return factory_(); }
    // Starts the work of the first instance ahead, if the class has such work (a picture's decoding),
    // so that the first instance does not wait for all of it.
    void prepare() const {
        if (prepare_) prepare_();
    }

private:
    std::string name_;
    Factory factory_;
    std::function<void()> prepare_;
};

class ArtRegistry {
public:
    static ArtRegistry& instance();

    void setArtDirectory(std::filesystem::path directory);
    const std::filesystem::path& artDirectory() const { return directory_; }

    // A class made in code; it replaces a class of that name.
    void define(std::string name, ArtClass::Factory factory);

    // The same class object for every lookup of one name.
    std::shared_ptr<const ArtClass> find(std::string_view name);

    // Forgets every class and the folder (test isolation).
    void reset();

private:
    std::shared_ptr<const ArtClass> classFromFile(const std::string& name) const;

    std::filesystem::path directory_;
    std::map<std::string, std::shared_ptr<const ArtClass>, std::less<>> classes_;
};

}  // namespace rt
