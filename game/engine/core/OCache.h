#pragma once
// The open key/value object of the save tree: entries under text keys, each an item (any value), a
// keyed array (an array addressed by index; setting past the end grows it, the skipped indexes stay
// unset) or a category (a nested OCache with entries of its own). A null or undefined entry counts
// as unset everywhere. A value of the wrong shape under a category or array key counts as unset for
// reading, and writing through that key replaces it, with a trace line.
//
// Saved, an OCache is an object of the dynamic class "OCacheClass" whose members are its entries.
// Copies of an OCache share the same entries.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SavedObject.h"
#include "rt/Result.h"

class OCache : public SavedObject {
public:
    static inline const rt::amf3::ClassTraits kTraits{"OCacheClass", {}, true};

    // An empty cache.
    OCache();
    // The value as a cache, or nothing when it is no OCache.
    static std::optional<OCache> From(const rt::Value& value) { return as<OCache>(value); }

    void SetItem(std::string_view key, rt::Value value);
    // The item, or null when unset.
    rt::Value GetItem(std::string_view key) const;
    void DeleteItem(std::string_view key);
    bool IsItem(std::string_view key) const;

    void SetArrItem(std::string_view key, std::size_t index, rt::Value value);
    rt::Value GetArrItem(std::string_view key, std::size_t index) const;
    // Removes the element; later elements move down by one.
    void DeleteArrItem(std::string_view key, std::size_t index);
    bool IsArrItem(std::string_view key, std::size_t index) const;

    void SetCategoryItem(std::string_view category, std::string_view key, rt::Value value);
    rt::Value GetCategoryItem(std::string_view category, std::string_view key) const;
    void DeleteCategoryItem(std::string_view category, std::string_view key);
    bool IsCategoryItem(std::string_view category, std::string_view key) const;

    void SetCategoryArrItem(std::string_view category, std::string_view key, std::size_t index, rt::Value value);
    rt::Value GetCategoryArrItem(std::string_view category, std::string_view key, std::size_t index) const;
    void DeleteCategoryArrItem(std::string_view category, std::string_view key, std::size_t index);
    bool IsCategoryArrItem(std::string_view category, std::string_view key, std::size_t index) const;

    // A new empty array or category under the key, replacing whatever was there.
    rt::Value AddArr(std::string_view key);
    OCache AddCategory(std::string_view key);
    rt::Value AddCategoryArr(std::string_view category, std::string_view key);

    void Clear();
    // The keys sorted by UTF-16 code units (upper case before lower case, "B10" before "B9"), or
    // nothing when there is none; likewise the keys of a category, nothing when it is unset or empty.
    std::optional<std::vector<std::string>> GetNames() const;
    std::optional<std::vector<std::string>> GetCategoryNames(std::string_view category) const;

    // The category under the key, or nothing when unset.
    std::optional<OCache> Category(std::string_view key) const;

    // The AMF 3 encoding of this cache and everything under it.
    rt::Result<rt::Bytes> Pack() const;

private:
    friend class SavedObject;
    explicit OCache(Stored stored) : SavedObject(std::move(stored)) {}

    // The category under the key, made (or put in place of a value of another shape) when unset.
    OCache CategoryForWriting(std::string_view key);
    // The array under the key, or null when unset.
    std::shared_ptr<rt::ArrayData> Array(std::string_view key) const;
    std::shared_ptr<rt::ArrayData> ArrayForWriting(std::string_view key);
};
