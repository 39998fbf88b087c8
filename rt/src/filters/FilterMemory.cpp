// The memory of applyFiltersRemembered (rt/filters/FilterChain.h).
#include <list>
#include <mutex>
#include <string_view>

#include "rt/filters/FilterChain.h"

namespace rt {
namespace {

struct Key {
    std::vector<double> settings;  // every filter's, in order, each after its count
    int width, height;
    std::size_t pixels;
    bool operator==(const Key&) const = default;
};

// The hashes of the rows, combined in order.
std::size_t hashPixels(const PixelView& source) {
    std::size_t hash = 0x9E3779B97F4A7C15u;
    for (int y = 0; y < source.height; ++y) {
        std::string_view row(reinterpret_cast<const char*>(source.row(y)), std::size_t(source.width) * 4);
        hash = (hash ^ std::hash<std::string_view>()(row)) * 0x100000001B3u;
    }
    return hash;
}

std::optional<Key> keyOf(const FilterList& filters, const PixelView& source) {
    Key key{{}, source.width, source.height, hashPixels(source)};
    for (const auto& filter : filters) {
        if (!filter) continue;
        auto settings = filter->settings();
        if (!settings) return std::nullopt;
        key.settings.push_back(double(settings->size()));
        key.settings.insert(key.settings.end(), settings->begin(), settings->end());
    }
    return key;
}

struct Remembered {
    Key key;
    FilteredImage image;
};

class FilterMemory {
public:
    std::optional<FilteredImage> find(const Key& key) {
        std::lock_guard lock(mutex_);
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (!(it->key == key)) continue;
            entries_.splice(entries_.begin(), entries_, it);  // the most recently used first
            return it->image;
        }
        return std::nullopt;
    }
    void keep(Key key, const FilteredImage& image) {
        std::size_t size = image.pixels.size() * 4;
        if (size > FILTER_MEMORY_BYTES) return;
        std::lock_guard lock(mutex_);
        entries_.push_front({std::move(key), image});
        bytes_ += size;
        while (bytes_ > FILTER_MEMORY_BYTES) {
            bytes_ -= entries_.back().image.pixels.size() * 4;
            entries_.pop_back();
        }
    }

    void clear() {
        std::lock_guard lock(mutex_);
        entries_.clear();
        bytes_ = 0;
    }

private:
    std::mutex mutex_;
    std::list<Remembered> entries_;
    std::size_t bytes_ = 0;
};

FilterMemory& memory() {
    static FilterMemory shared;
    return shared;
}

}  // namespace

FilteredImage applyFiltersRemembered(const FilterList& filters, const PixelView& source) {
    if (source.empty()) return {};
    auto key = keyOf(filters, source);
    if (!key) return applyFilters(filters, source);
    if (auto found = memory().find(*key)) return *found;
    FilteredImage image = applyFilters(filters, source);
    memory().keep(std::move(*key), image);
    return image;
}

void forgetRememberedFilters() { memory().clear(); }

}  // namespace rt
