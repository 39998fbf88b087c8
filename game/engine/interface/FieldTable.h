#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "rt/DisplayObject.h"

// The public fields of an interface object class that its element rows may name, for
// OIObject::BindField. A single field (std::shared_ptr<T>) takes the element, a later row replacing
// an earlier one; a list field (std::vector<std::shared_ptr<T>>) takes it at the row's index, growing
// as needed. An element that is not a T is a defect of the tables and throws std::logic_error.
//
//     bool OWMenu::BindField(std::string_view name, std::size_t index, const Element& element) {
//         static const FieldTable<OWMenu> fields{{"iPlay", &OWMenu::iPlay}, {"iIcons", &OWMenu::iIcons}};
//         return fields.Bind(*this, name, index, element) || OWindow::BindField(name, index, element);
//     }
template <class Owner>
class FieldTable {
public:
    using Element = std::shared_ptr<rt::DisplayObject>;

    class Field {
    public:
        template <class T>
        Field(std::string_view name, std::shared_ptr<T> Owner::*single)
            : name_(name), bind_([single, name](Owner& owner, std::size_t, const Element& element) {
                  owner.*single = As<T>(name, element);
              }) {}

        template <class T>
        Field(std::string_view name, std::vector<std::shared_ptr<T>> Owner::*list)
            : name_(name), bind_([list, name](Owner& owner, std::size_t index, const Element& element) {
                  auto& items = owner.*list;
                  if (items.size() <= index) items.resize(index + 1);
                  items[index] = As<T>(name, element);
              }) {}

    private:
        friend class FieldTable;

        template <class T>
        static std::shared_ptr<T> As(std::string_view name, const Element& element) {
            auto typed = std::dynamic_pointer_cast<T>(element);
            if (!typed)
                throw std::logic_error("the element for the field \"" + std::string(name) + "\" is of another kind");
            return typed;
        }

        std::string_view name_;
        std::function<void(Owner&, std::size_t, const Element&)> bind_;
    };

    FieldTable(std::initializer_list<Field> fields) : fields_(fields) {}

    // Binds the element when the table has a field of that name; returns whether it has.
    bool Bind(Owner& owner, std::string_view name, std::size_t index, const Element& element) const {
        for (const auto& field : fields_) {
            if (field.name_ != name) continue;
            field.bind_(owner, index, element);
            return true;
        }
        return false;
    }

private:
    std::vector<Field> fields_;
};
