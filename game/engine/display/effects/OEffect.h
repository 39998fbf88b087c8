#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/display/OBM.h"
#include "rt/Value.h"

// The base of every look effect: it is given a colour and a filter preset by name (Init), then
// rasterises specs in that look (Apply). Colour and filter records are open records of named numbers
// (rt::Value objects) whose fields belong to the effect that reads them; registering a name again
// replaces its record. The base draws nothing.
class OEffect {
public:
    virtual ~OEffect() = default;

    // Sets the look for the following Apply calls.
    virtual void Init(std::string_view colour, std::string_view filter, double strength = 1) {}
    // Rasterises the spec in the current look.
    virtual std::shared_ptr<OBM> Apply(const rt::Value& spec, double scale = 1, double x = 0, double y = 0) {
        return nullptr;
    }

    void RegisterColor(std::string name, rt::Value record) { iColors[std::move(name)] = std::move(record); }
    void RegisterFilter(std::string name, rt::Value record) { iFilters[std::move(name)] = std::move(record); }

protected:
    // The record of that name, or null when none is registered.
    const rt::Value* FindColor(std::string_view name) const { return Find(iColors, name); }
    const rt::Value* FindFilter(std::string_view name) const { return Find(iFilters, name); }

    std::map<std::string, rt::Value, std::less<>> iColors;
    std::map<std::string, rt::Value, std::less<>> iFilters;

private:
    static const rt::Value* Find(const std::map<std::string, rt::Value, std::less<>>& records, std::string_view name) {
        auto found = records.find(name);
        return found == records.end() ? nullptr : &found->second;
    }
};
