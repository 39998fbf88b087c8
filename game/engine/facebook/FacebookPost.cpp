/*
 * Gathers the parts of a feed post in memory: text fields in a map, where setting one again
 * replaces it, and actions and properties in the order they were added.
 */
#include "engine/facebook/FacebookPost.h"

FacebookPost::FacebookPost(const std::string& name, const std::string& description, const std::string& link)
    : fields_{{"type", "link"}, {"name", name}, {"description", description}, {"link", link}} {}

void FacebookPost::addAction(const std::string& name, const std::string& link) {
    if (!name.empty() && !link.empty()) actions_.push_back({name, link});
}

void FacebookPost::addProperty(const std::string& name, const std::string& text, const std::string& href) {
    if (!name.empty() && !text.empty() && !href.empty()) properties_.push_back({name, text, href});
}

// A field stored as empty text looks the same as an unset one.
std::string FacebookPost::field(const std::string& name) const {
    auto it = fields_.find(name);
    return it == fields_.end() ? "" : it->second;
}
