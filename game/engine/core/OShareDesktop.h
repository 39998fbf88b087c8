#pragma once
// The desktop's sharing back end: the mail program through a mailto: address, the tweet and the feed
// post through the social networks' web share pages in the browser. The tweet and the post hold the
// global lock, with its overlay, for 1000 ms, since the browser sends no answer. A feed post needs a
// connection; without one, and when the browser refuses an address, an alert in the system's language
// says so.
#include <cstdint>

#include "engine/core/OShare.h"

class OShareDesktop : public OShare {
public:
    static constexpr std::int64_t TIMEOUT_MS = 1000;

protected:
    void _shareByFacebook(const std::string& applicationId, const FacebookPost& post) override;
    void _shareByTwitter(const std::string& text) override;

private:
    void lockUntilTimeout();
};
