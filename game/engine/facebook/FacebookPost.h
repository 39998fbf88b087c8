#pragma once
// A post for the social network's feed: its named text fields ("type" is always "link"), its actions
// and its properties. A record with an empty value is not added.
#include <map>
#include <string>
#include <vector>

class FacebookPost {
public:
    struct Action {
        std::string name, link;
    };
    struct Property {
        std::string name, text, href;
    };

    FacebookPost(const std::string& name, const std::string& description, const std::string& link);

    void setPicture(const std::string& url) { fields_["picture"] = url; }
    void setIcon(const std::string& url) { fields_["icon"] = url; }
    void setCaption(const std::string& text) { fields_["caption"] = text; }
    void setUserMessage(const std::string& text) { fields_["message"] = text; }
    void addAction(const std::string& name, const std::string& link);
    void addProperty(const std::string& name, const std::string& text, const std::string& href);

    // The field's text, "" when it is not set.
    std::string field(const std::string& name) const;
    const std::vector<Action>& actions() const { return actions_; }
    const std::vector<Property>& properties() const { return properties_; }

private:
    std::map<std::string, std::string> fields_;
    std::vector<Action> actions_;
    std::vector<Property> properties_;
};
