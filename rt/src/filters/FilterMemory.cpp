// The memory of applyFiltersRemembered (rt/filters/FilterChain.h).
#include <algorithm>
#include <bit>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <future>
#include <list>
#include <mutex>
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

constexpr std::uint64_t MIX_A = 0x9E3779B185EBCA87u, MIX_B = 0xC2B2AE3D27D4EB4Fu;

std::uint64_t mixed(std::uint64_t lane, std::uint64_t word) { return std::rotl(lane + word * MIX_B, 31) * MIX_A; }

// The hash of rows [begin, end): pairs of pixels into four lanes, so that the multiplies overlap.
std::uint64_t hashRows(const PixelView& source, int begin, int end) {
    std::uint64_t lanes[4] = {MIX_A, MIX_B, MIX_A ^ MIX_B, ~MIX_A};
    for (int y = begin; y < end; ++y) {
        const std::uint32_t* pixel = source.row(y);
        int x = 0;
        for (; x + 8 <= source.width; x += 8) {
            for (int lane = 0; lane < 4; ++lane) {
                std::uint64_t word;
                std::memcpy(&word, pixel + x + 2 * lane, sizeof word);
                lanes[lane] = mixed(lanes[lane], word);
            }
        }
        for (; x < source.width; ++x) lanes[0] = mixed(lanes[0], pixel[x]);
        lanes[1] = mixed(lanes[1], std::uint64_t(y));  // rows of different lengths never align
    }
    return mixed(mixed(mixed(lanes[0], lanes[1]), lanes[2]), lanes[3]);
}

// The hashes of blocks of rows, made on the band threads and combined in order: the same whatever
// the threads.
std::size_t hashPixels(const PixelView& source) {
    constexpr int rowsPerBlock = 64;
    const int blocks = (source.height + rowsPerBlock - 1) / rowsPerBlock;
    std::vector<std::uint64_t> hashes(blocks);
    BandPool::shared().runRows(blocks, long(rowsPerBlock) * source.width, [&](int begin, int end) {
        for (int block = begin; block < end; ++block) {
            hashes[block] = hashRows(source, block * rowsPerBlock, std::min(source.height, (block + 1) * rowsPerBlock));
        }
    });
    std::uint64_t hash = MIX_A;
    for (std::uint64_t block : hashes) hash = mixed(hash, block);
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

// A chain to apply ahead, with the pixels of its source: its own copy, or the caller's kept alive.
struct Ahead {
    Key key;
    FilterList filters;
    std::vector<std::uint32_t> copy;
    std::shared_ptr<const void> owner;
    PixelView source;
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

    // The image remembered under the key. One still queued to be made ahead is made here at once, with
    // the band threads, rather than waited for; one being made is waited for.
    Image find(const Key& key) {
        std::unique_lock lock(mutex_);
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (!(it->key == key)) continue;
            entries_.splice(entries_.begin(), entries_, it);  // the most recently used first
            return it->image;
        }
        auto queued = std::find_if(queue_.begin(), queue_.end(), [&](const Ahead& job) { return job.key == key; });
        if (queued != queue_.end()) {
            Ahead job = std::move(*queued);
            queue_.erase(queued);
            return make(job, lock);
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
    void makeAhead(Key key, const FilterList& filters, const PixelView& source, std::shared_ptr<const void> owner) {
        std::lock_guard lock(mutex_);
        if (knownLocked(key)) return;
        Ahead job{key, filters, {}, std::move(owner), source, {}};
        if (!job.owner) {
            job.copy.reserve(std::size_t(source.width) * source.height);
            for (int y = 0; y < source.height; ++y) {
                job.copy.insert(job.copy.end(), source.row(y), source.row(y) + source.width);
            }
            job.source = {reinterpret_cast<std::uint8_t*>(job.copy.data()), source.width, source.height,
                          source.width * 4};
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

    // Makes a job taken from the queue with the lock released meanwhile, remembers and hands out its
    // image; returns with the lock held.
    Image make(Ahead& job, std::unique_lock<std::mutex>& lock) {
        ++working_;
        lock.unlock();
        Image image = std::make_shared<const FilteredImage>(applyFilters(job.filters, job.source));
        lock.lock();
        keepLocked(job.key, image);
        std::erase_if(pending_, [&](const auto& entry) { return entry.first == job.key; });
        job.made.set_value(image);
        --working_;
        idle_.notify_all();
        return image;
    }

    // A worker: one chain after another, on its own thread alone.
    void work() {
        BandPool::keepJobsOnThisThread();
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            Ahead job = std::move(queue_.front());
            queue_.pop_front();
            make(job, lock);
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

void rememberFiltersAhead(const FilterList& filters, const PixelView& source, std::shared_ptr<const void> owner) {
    if (source.empty()) return;
    if (auto key = keyOf(filters, source)) memory().makeAhead(std::move(*key), filters, source, std::move(owner));
}

void keepRememberedFiltersWithin(std::size_t bytes) { memory().keepWithin(bytes); }

void forgetRememberedFilters() { memory().clear(); }

}  // namespace rt
