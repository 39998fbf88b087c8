#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "rt/Value.h"

// The fields of an animator kind that a parameter object may set, by key.
template <class Kind>
class AnimatorParams {
public:
    using Field = std::variant<double Kind::*, int Kind::*, std::vector<int> Kind::*>;

    AnimatorParams(std::initializer_list<std::pair<std::string_view, Field>> fields) : fields_(fields) {}

    // Copies the value of every key of params that names a field; absent keys leave the default.
    void CopyInto(Kind& animator, const rt::Value& params) const {
        for (const auto& [key, field] : fields_) {
            const rt::Value& value = params[key];
            if (!value.isUndefined()) std::visit([&](auto member) { Assign(animator.*member, value); }, field);
        }
    }

private:
    static void Assign(double& field, const rt::Value& value) { field = value.toNumber(); }
    static void Assign(int& field, const rt::Value& value) { field = value.toInt(); }
    static void Assign(std::vector<int>& field, const rt::Value& value) {
        field.clear();
        if (!value.isArray()) return;
        for (const auto& item : value.asArray().items) field.push_back(item.toInt());
    }

    std::vector<std::pair<std::string_view, Field>> fields_;
};
