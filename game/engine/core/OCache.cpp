/*
 * Keeps a tree of script values in which an absent entry and a null one look the same to a reader.
 * The category methods find a nested OCache and call the plain method of the same purpose on it,
 * so the item and array rules are written once. Reads go through Category and Array, which create
 * nothing; writes go through the two ForWriting methods, which create the container they need.
 * Handles share their entries, so a category returned by value still writes into this tree.
 */
#include "engine/core/OCache.h"

#include <algorithm>

#include "engine/core/Utf16Order.h"
#include "rt/Trace.h"

namespace {

// Folds undefined into null, so a caller can test the result with isNull alone, as IsArrItem does.
rt::Value orNull(const rt::Value& value) { return value.isNullish() ? rt::Value(nullptr) : value; }

void traceReplaced(std::string_view key, const rt::Value& old, std::string_view shape) {
    rt::trace("[OCache] " + std::string(key) + " holds " + old.describe() + ", not " + std::string(shape) +
              "; replaced by a new one");
}

}  // namespace

OCache::OCache() : SavedObject(kTraits, {}) {}

void OCache::SetItem(std::string_view key, rt::Value value) { object().set(key, std::move(value)); }

rt::Value OCache::GetItem(std::string_view key) const { return orNull(field(key)); }

void OCache::DeleteItem(std::string_view key) { object().members.remove(key); }

bool OCache::IsItem(std::string_view key) const { return !field(key).isNullish(); }

void OCache::SetArrItem(std::string_view key, std::size_t index, rt::Value value) {
    ArrayForWriting(key)->set(index, std::move(value));
}

rt::Value OCache::GetArrItem(std::string_view key, std::size_t index) const {
    auto array = Array(key);
    return array ? orNull(array->at(index)) : rt::Value(nullptr);
}

void OCache::DeleteArrItem(std::string_view key, std::size_t index) {
    auto array = Array(key);
    // The bounds check has to come first, because erasing at or past the end is undefined. With
    // three elements, index 1 removes the second and the old index 2 becomes 1; index 3 changes
    // nothing.
    if (array && index < array->items.size()) array->items.erase(array->items.begin() + static_cast<std::ptrdiff_t>(index));
}

bool OCache::IsArrItem(std::string_view key, std::size_t index) const { return !GetArrItem(key, index).isNull(); }

void OCache::SetCategoryItem(std::string_view category, std::string_view key, rt::Value value) {
    CategoryForWriting(category).SetItem(key, std::move(value));
}

rt::Value OCache::GetCategoryItem(std::string_view category, std::string_view key) const {
    auto found = Category(category);
    return found ? found->GetItem(key) : rt::Value(nullptr);
}

void OCache::DeleteCategoryItem(std::string_view category, std::string_view key) {
    if (auto found = Category(category)) found->DeleteItem(key);
}

bool OCache::IsCategoryItem(std::string_view category, std::string_view key) const {
    auto found = Category(category);
    return found && found->IsItem(key);
}

void OCache::SetCategoryArrItem(std::string_view category, std::string_view key, std::size_t index, rt::Value value) {
    CategoryForWriting(category).SetArrItem(key, index, std::move(value));
}

rt::Value OCache::GetCategoryArrItem(std::string_view category, std::string_view key, std::size_t index) const {
    auto found = Category(category);
    return found ? found->GetArrItem(key, index) : rt::Value(nullptr);
}

void OCache::DeleteCategoryArrItem(std::string_view category, std::string_view key, std::size_t index) {
    if (auto found = Category(category)) found->DeleteArrItem(key, index);
}

bool OCache::IsCategoryArrItem(std::string_view category, std::string_view key, std::size_t index) const {
    auto found = Category(category);
    return found && found->IsArrItem(key, index);
}

rt::Value OCache::AddArr(std::string_view key) {
    rt::Value array = rt::Value::array();
    SetItem(key, array);
    // The value returned and the one stored refer to the same array. ArrayForWriting depends on
    // this: what it sets through the reference must show up in the tree.
    return array;
}

OCache OCache::AddCategory(std::string_view key) {
    OCache category;
    SetItem(key, category.value());
    return category;
}

rt::Value OCache::AddCategoryArr(std::string_view category, std::string_view key) {
    return CategoryForWriting(category).AddArr(key);
}

// Empties the shared object, so other copies of this OCache become empty too.
void OCache::Clear() { object().members.clear(); }

std::optional<std::vector<std::string>> OCache::GetNames() const {
    std::vector<std::string> names;
    // Members can hold null values, which count as unset, so a cache with nothing but nulls gives
    // no names at all. Sorting makes the result independent of the order in which the members are
    // kept.
    for (const auto& [key, value] : object().members)
        if (!value.isNullish()) names.push_back(key);
    if (names.empty()) return std::nullopt;
    std::sort(names.begin(), names.end(), utf16Less);
    return names;
}

std::optional<std::vector<std::string>> OCache::GetCategoryNames(std::string_view category) const {
    auto found = Category(category);
    return found ? found->GetNames() : std::nullopt;
}

std::optional<OCache> OCache::Category(std::string_view key) const { return From(field(key)); }

rt::Result<rt::Bytes> OCache::Pack() const { return rt::amf3::write(value()); }

OCache OCache::CategoryForWriting(std::string_view key) {
    if (auto found = Category(key)) return *found;
    // Reached when the key holds no category. A value of another shape, say the number 5, is
    // traced before it is lost; an unset key gets its category silently.
    if (IsItem(key)) traceReplaced(key, field(key), "a category");
    return AddCategory(key);
}

std::shared_ptr<rt::ArrayData> OCache::Array(std::string_view key) const { return field(key).arrayRef(); }

std::shared_ptr<rt::ArrayData> OCache::ArrayForWriting(std::string_view key) {
    if (auto found = Array(key)) return found;
    if (IsItem(key)) traceReplaced(key, field(key), "an array");
    // The array is already stored under the key when its reference is taken, so the caller's write
    // needs no second SetItem.
    return AddArr(key).arrayRef();
}
