/*
 * Passes share requests on to a single back end and holds the global lock around the ones that
 * hand the screen to another program. The lock's end is decided by one shared watch: a timer runs
 * until a DEACTIVATE event replaces it with a wait for ACTIVATE. A share first fetches the back
 * end, then locks, then opens the other program, so the watch is already running when the focus
 * goes.
 */
#include "engine/core/OShare.h"

#include "engine/core/OGlobal.h"
#include "engine/core/ShareAddresses.h"
#include "rt/Event.h"
#include "rt/EventDispatcher.h"
#include "rt/Timeout.h"
#include "rt/UrlOpener.h"

namespace {

constexpr int kLockWhenStayingMs = 1000;
constexpr int kUnlockAfterReturnMs = 200;

// Follows the application's leaving and returning for the e-mail lock.
struct AwayWatch {
    std::shared_ptr<rt::EventDispatcher> focus = std::make_shared<rt::EventDispatcher>();
    rt::TimeoutId timer = 0;
    rt::EventDispatcher::ListenerId listener = 0;

    // Cancels the timer and the listener together, since whichever comes first must disable the
    // other. It leaves the global lock as it is.
    void stop() {
        rt::clearTimeout(timer);
        focus->removeEventListener(listener);
        timer = 0;
        listener = 0;
    }
};

AwayWatch& awayWatch() {
    static AwayWatch watch;
    return watch;
}

}  // namespace

std::unique_ptr<OShare>& OShare::instance() {
    static std::unique_ptr<OShare> backEnd;
    return backEnd;
}

// Here init has an effect only while no back end exists, so one installed earlier is kept.
OShare& OShare::current() {
    init<OShare>();
    return *instance();
}

void OShare::reset() {
    awayWatch().stop();
    instance().reset();
}

void OShare::lockWhileAway() {
    OGlobal::Lock(true);
    auto& watch = awayWatch();
    // A second share during the first restarts the wait instead of leaving two timers, of which
    // the older would unlock early.
    watch.stop();
    watch.timer = rt::setTimeout(
        [] {
            awayWatch().stop();
            OGlobal::Unlock();
        },
        kLockWhenStayingMs);
    watch.listener = watch.focus->addEventListener(rt::Event::DEACTIVATE, [](rt::Event&) {
        auto& away = awayWatch();
        away.stop();
        // The same id field now holds the second stage of the wait, so stop can cancel it too.
        // Leaving after 300 ms and returning at 20 s unlocks at 20.2 s.
        away.listener = away.focus->addEventListener(rt::Event::ACTIVATE, [](rt::Event&) {
            awayWatch().stop();
            rt::setTimeout([] { OGlobal::Unlock(); }, kUnlockAfterReturnMs);
        });
    });
}

void OShare::shareByEmail(const std::string& subject, const std::string& body) {
    OShare& backEnd = current();
    lockWhileAway();
    backEnd._shareByEmail(subject, body);
}

void OShare::shareByAll(const std::string& subject, const std::string& body) {
    OShare& backEnd = current();
    lockWhileAway();
    backEnd._shareByAll(subject, body);
}

void OShare::shareByTwitter(const std::string& text) { current()._shareByTwitter(text); }

void OShare::shareByFacebook(const std::string& applicationId, const FacebookPost& post) {
    current()._shareByFacebook(applicationId, post);
}

void OShare::clear() { current()._clear(); }

void OShare::_shareByEmail(const std::string& subject, const std::string& body) {
    // The result is not needed: if no mail program opens, the focus stays and the 1000 ms timer
    // ends the lock.
    rt::openUrl(ShareAddresses::mailto(subject, body));
}
