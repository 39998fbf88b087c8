#pragma once
// The sharing facade: one back end, made from the class that init gets first (the base class when a
// share comes before any init), for the whole run.
//
// An e-mail share holds the global lock, with its overlay, while the mail program has the screen: it
// ends 1000 ms after the call when the application never goes to the background, or 200 ms after it
// comes back. The tweet and the feed post go straight to the back end, which locks by itself.
#include <memory>
#include <string>

class FacebookPost;

class OShare {
public:
    virtual ~OShare() = default;

    template <class BackEnd>
    static void init() {
        if (!instance()) instance() = std::make_unique<BackEnd>();
    }
    // Drops the back end (test isolation).
    static void reset();

    static void shareByEmail(const std::string& subject, const std::string& body);
    static void shareByTwitter(const std::string& text);
    static void shareByFacebook(const std::string& applicationId, const FacebookPost& post);
    static void shareByAll(const std::string& subject, const std::string& body);
    static void clear();

protected:
    // The base opens the mail program with the subject and the body, each percent-encoded.
    virtual void _shareByEmail(const std::string& subject, const std::string& body);
    virtual void _shareByFacebook(const std::string&, const FacebookPost&) {}
    virtual void _shareByAll(const std::string&, const std::string&) {}
    virtual void _shareByTwitter(const std::string&) {}
    virtual void _clear() {}

private:
    static std::unique_ptr<OShare>& instance();
    static OShare& current();
    static void lockWhileAway();
};
