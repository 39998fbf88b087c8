/*
 * Adds font files to fontconfig and tells whether a family can be had. When a registration brings
 * in something new, it drops Pango's default font map, forgets the cached family answers and
 * raises the generation number, by which holders of older contexts and layouts notice that they
 * must rebuild. Lookups by name go through the cache, and resolveFamily replaces an unknown name
 * with the default family.
 */
#include "rt/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <map>
#include <set>
#include <system_error>

#include "rt/Trace.h"

namespace rt {
namespace {

// Holds the resolved paths, so a file reached by two routes is added once.
std::set<std::filesystem::path> registeredFiles;
// Remembers misses as well as hits, which is why a registration has to clear it.
std::map<std::string, bool, std::less<>> knownFamilies;
unsigned currentGeneration = 0;

bool isFontFile(const std::filesystem::path& path) {
    auto extension = path.extension().string();
    // Lower-casing lets "Title.TTF" through.
    for (auto& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".ttf" || extension == ".otf";
}

// Returns true for a newly added file alone. A refused file is not remembered, so a later
// registration tries it again.
bool addFontFile(const std::filesystem::path& file) {
    if (registeredFiles.contains(file)) return false;
    if (!FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(file.c_str()))) {
        trace("Fonts: fontconfig refused " + file.string());
        return false;
    }
    registeredFiles.insert(file);
    return true;
}

bool queryFamily(std::string_view family) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(std::string(family).c_str()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    // FcFontList returns fonts that really match the pattern, not the nearest substitute, so an
    // empty list means the family is missing.
    bool found = fonts && fonts->nfont > 0;
    if (fonts) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return found;
}

}  // namespace

int Fonts::registerDirectory(const std::filesystem::path& directory) {
    std::error_code error;
    // With the error code, a missing folder ends in a trace line and a count of 0 instead of an
    // exception.
    std::filesystem::directory_iterator entries(directory, error);
    if (error) {
        trace("Fonts: no font folder " + directory.string() + " (" + error.message() + ")");
        return 0;
    }
    int added = 0;
    for (const auto& entry : entries) {
        if (entry.is_regular_file() && isFontFile(entry.path()) &&
            addFontFile(std::filesystem::weakly_canonical(entry.path()))) {
            ++added;
        }
    }
    if (added > 0) {
        // Pango's font map caches what fontconfig knew when it was made; the next use makes a new one.
        pango_cairo_font_map_set_default(nullptr);
        knownFamilies.clear();
        // textContext() compares this number with the one it was built under and makes a new
        // context when they differ.
        ++currentGeneration;
    }
    return added;
}

bool Fonts::hasFamily(std::string_view family) {
    if (family.empty()) return false;
    auto known = knownFamilies.find(family);
    if (known == knownFamilies.end()) known = knownFamilies.emplace(std::string(family), queryFamily(family)).first;
    return known->second;
}

std::string Fonts::resolveFamily(std::string_view family) {
    if (hasFamily(family)) return std::string(family);
    // Kept for the life of the process, so an unknown name is traced once however often it is
    // asked for.
    static std::set<std::string, std::less<>> reported;
    if (reported.emplace(family).second) {
        trace("Fonts: unknown font \"" + std::string(family) + "\", using " + std::string(DEFAULT_FAMILY));
    }
    return std::string(DEFAULT_FAMILY);
}

unsigned Fonts::generation() { return currentGeneration; }

}  // namespace rt

#if defined(__SANITIZE_ADDRESS__)
// Fontconfig keeps what it loaded (the configuration, the application fonts) for the life of the
// process and frees part of it out of reach of LeakSanitizer; those blocks are no leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif
