#pragma once
// The content-placement network's client: content units asked for by placement id and shown over the
// application.
//
// Once created, the client repeats its report of the game's opening whenever the application becomes
// active again: always while no content has been dismissed, afterwards only when both the last
// dismissal and the last report lie more than 2000 ms back. The desktop has no such network: its
// client is not supported, and nothing is created.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class ContentPlacementNetwork {
public:
    static constexpr std::int64_t OPENING_REPEAT_MS = 2000;

    struct Credentials {
        std::string token;
        std::string secret;
    };
    enum class Dismissal { ByContent, ByCloseButton, ApplicationInBackground };
    struct Listeners {
        std::function<void(const std::string& placement)> displayed;
        std::function<void(const std::string& placement, Dismissal reason)> dismissed;
        std::function<void(const std::string& placement)> failed;
    };

    virtual ~ContentPlacementNetwork() = default;

    virtual bool isSupported() const = 0;
    // Given both pairs, the client uses the Android pair on Android and the iOS pair elsewhere.
    virtual void create(std::optional<Credentials> ios, std::optional<Credentials> android) = 0;
    virtual void contentRequest(const std::string& placement, bool showAtOnce) = 0;
    virtual void preload(const std::string& placement) = 0;

    void listen(Listeners listeners) { listeners_ = std::move(listeners); }
    // Reports the game's opening and notes when.
    void reportOpening();
    // The application became active again: repeats the report when the rule allows.
    void applicationActivated();

    // The installed client; the desktop's until one is installed.
    static ContentPlacementNetwork& instance();
    static void install(std::unique_ptr<ContentPlacementNetwork> network);

protected:
    virtual void sendOpening() = 0;

    // A content unit's event, as the network reports it.
    void contentDisplayed(const std::string& placement);
    void contentDismissed(const std::string& placement, Dismissal reason);
    void contentFailed(const std::string& placement);

private:
    Listeners listeners_;
    std::optional<std::int64_t> lastReportMs_;
    std::optional<std::int64_t> lastDismissalMs_;
};
