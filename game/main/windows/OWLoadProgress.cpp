/*
 * Builds the loading note from its table and binds the "iProgress" row to the counter; other names
 * go to the base class.
 */
#include "main/windows/OWLoadProgress.h"

#include "UI.h"
#include "engine/interface/FieldTable.h"

OWLoadProgress::OWLoadProgress() : OIObject(UI::OWLoadProgress) {}

bool OWLoadProgress::BindField(std::string_view name, std::size_t index, const Element& element) {
    static const FieldTable<OWLoadProgress> fields{{"iProgress", &OWLoadProgress::iProgress}};
    return fields.Bind(*this, name, index, element) || OIObject::BindField(name, index, element);
}
