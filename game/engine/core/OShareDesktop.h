#pragma once
// The desktop's sharing back end: the mail program through a mailto: address, the tweet and the feed
// post through the social networks' web share pages in the browser. The tweet and the post hold the
// global lock, with its overlay, for 1000 ms, since the browser sends no answer. A feed post needs a
// connection; without one an alert in the system's language says so. Where the desktop cannot open an
// address (no opening program, no browser or mail program), at once or when the opening program fails,
// an alert says so too: the no-Twitter alert for the tweet and the no-connection alert for the post,
// whose locks then end, and the no-mail-program alert for the e-mail.
#include <cstdint>

#include "engine/core/OShare.h"

class OShareDesktop : public OShare {
public:
    static constexpr std::int64_t TIMEOUT_MS = 1000;

protected:
    void _shareByEmail(const std::string& subject, const std::string& body) override;
    void _shareByFacebook(const std::string& applicationId, const FacebookPost& post) override;
    void _shareByTwitter(const std::string& text) override;

private:
    void lockUntilTimeout();
};
