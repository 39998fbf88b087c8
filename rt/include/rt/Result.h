#pragma once
// rt::Result: a value or the reason there is none, for operations on outside data that fail as a
// matter of course (a damaged file, a reply that does not parse). Shaped like std::expected so that
// callers read naturally: `if (auto tree = amf3::read(bytes)) use(*tree); else trace(tree.error());`.
#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace rt {

template <class T, class E = std::string>
class Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    static Result failure(E error) { return Result(std::in_place_index<1>, std::move(error)); }

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() {
        assert(ok());
        return std::get<0>(state_);
    }
    const T& value() const {
        assert(ok());
        return std::get<0>(state_);
    }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    const E& error() const {
        assert(!ok());
        return std::get<1>(state_);
    }

private:
    Result(std::in_place_index_t<1> tag, E error) : state_(tag, std::move(error)) {}

    std::variant<T, E> state_;
};

}  // namespace rt
