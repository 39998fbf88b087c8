// The memory of applyFiltersRemembered (rt/filters/FilterChain.h).
#include <condition_variable>
#include <deque>
#include <future>
#include <list>
#include <mutex>
#include <string_view>
#include <thread>

#include "render/BandPool.h"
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

using Image = std::shared_ptr<const FilteredImage>;

struct Remembered {
    Key key;
    Image image;
};

// Chains are applied ahead on a few threads of their own, which leave the band pool to the frames.
constexpr int AHEAD_WORKERS = 3;

// A chain to apply ahead, with its own copy of the source's pixels.
struct Ahead {
    Key key;
    FilterList filters;
    std::vector<std::uint32_t> pixels;
    int width, height;
    std::promise<Image> made;
};

class FilterMemory {
public:
    ~FilterMemory() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& worker : workers_) worker.join();
    }

    // The image remembered under the key, waiting for it while it is made ahead.
    Image find(const Key& key) {
        std::unique_lock lock(mutex_);
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (!(it->key == key)) continue;
            entries_.splice(entries_.begin(), entries_, it);  // the most recently used first
            return it->image;
        }
        for (auto& [pendingKey, image] : pending_) {
            if (!(pendingKey == key)) continue;
            std::shared_future<Image> coming = image;
            lock.unlock();
            return coming.get();
        }
        return nullptr;
    }
    void keep(Key key, const Image& image) {
        std::lock_guard lock(mutex_);
        keepLocked(std::move(key), image);
    }

    // Queues the chain for the worker, unless its image is remembered or coming.
    void makeAhead(Key key, const FilterList& filters, const PixelView& source) {
        std::lock_guard lock(mutex_);
        if (knownLocked(key)) return;
        Ahead job{key, filters, {}, source.width, source.height, {}};
        job.pixels.reserve(std::size_t(source.width) * source.height);
        for (int y = 0; y < source.height; ++y) {
            job.pixels.insert(job.pixels.end(), source.row(y), source.row(y) + source.width);
        }
        pending_.emplace_back(std::move(key), job.made.get_future().share());
        queue_.push_back(std::move(job));
        if (workers_.empty()) {
            for (int i = 0; i < AHEAD_WORKERS; ++i) workers_.emplace_back([this] { work(); });
        }
        wake_.notify_one();
    }

    void keepWithin(std::size_t bytes) {
        std::lock_guard lock(mutex_);
        bound_ = bytes;
        dropBeyondBound();
    }

    // Forgets everything, once the chains being made ahead are done; queued chains are dropped.
    void clear() {
        std::unique_lock lock(mutex_);
        queue_.clear();
        idle_.wait(lock, [this] { return working_ == 0; });
        pending_.clear();
        entries_.clear();
        bytes_ = 0;
    }

private:
    static PixelView view(Ahead& job) {
        return {reinterpret_cast<std::uint8_t*>(job.pixels.data()), job.width, job.height, job.width * 4};
    }

    bool knownLocked(const Key& key) const {
        for (const auto& entry : entries_) {
            if (entry.key == key) return true;
        }
        for (const auto& [pendingKey, image] : pending_) {
            if (pendingKey == key) return true;
        }
        return false;
    }

    void keepLocked(Key key, const Image& image) {
        std::size_t size = image->pixels.size() * 4;
        if (size > bound_) return;
        entries_.push_front({std::move(key), image});
        bytes_ += size;
        dropBeyondBound();
    }

    void dropBeyondBound() {
        while (bytes_ > bound_) {
            bytes_ -= entries_.back().image->pixels.size() * 4;
            entries_.pop_back();
        }
    }

    // A worker: one chain after another, on its own thread alone, each remembered once made.
    void work() {
        BandPool::keepJobsOnThisThread();
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            Ahead job = std::move(queue_.front());
            queue_.pop_front();
            ++working_;
            lock.unlock();
            Image image = std::make_shared<const FilteredImage>(applyFilters(job.filters, view(job)));
            lock.lock();
            keepLocked(job.key, image);
            std::erase_if(pending_, [&](const auto& entry) { return entry.first == job.key; });
            job.made.set_value(std::move(image));
            --working_;
            idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::list<Remembered> entries_;
    std::size_t bytes_ = 0;
    std::size_t bound_ = FILTER_MEMORY_BYTES;
    std::vector<std::pair<Key, std::shared_future<Image>>> pending_;
    std::deque<Ahead> queue_;
    std::condition_variable wake_, idle_;
    int working_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

FilterMemory& memory() {
    static FilterMemory shared;
    return shared;
}

}  // namespace

std::shared_ptr<const FilteredImage> applyFiltersRemembered(const FilterList& filters, const PixelView& source) {
    auto key = source.empty() ? std::nullopt : keyOf(filters, source);
    if (!key) return std::make_shared<const FilteredImage>(applyFilters(filters, source));
    if (auto found = memory().find(*key)) return found;
    Image image = std::make_shared<const FilteredImage>(applyFilters(filters, source));
    memory().keep(std::move(*key), image);
    return image;
}

void rememberFiltersAhead(const FilterList& filters, const PixelView& source) {
    if (source.empty()) return;
    if (auto key = keyOf(filters, source)) memory().makeAhead(std::move(*key), filters, source);
}

void keepRememberedFiltersWithin(std::size_t bytes) { memory().keepWithin(bytes); }

void forgetRememberedFilters() { memory().clear(); }

}  // namespace rt
