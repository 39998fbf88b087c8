/*
 * Checks how the network information judges and copies the interfaces that a fake source lists.
 * Each test fills the fake's list and then asks the shared AirNetworkInfo object, which reads the
 * list anew on each call and leaves a trace line per interface looked at.
 */
#include "com/quillmoor/extension/Networkinfo/AirNetworkInfo.h"

#include <gtest/gtest.h>

#include "rt/NetworkInterfaces.h"
#include "rt/Trace.h"

namespace {

// The one name serves as both name and display name, which lets the trace test tell the
// lower-cased form from the original.
rt::NetworkInterface networkInterface(const char* name, bool active, bool loopback = false) {
    rt::NetworkInterface result;
    result.name = result.displayName = name;
    result.active = active;
    result.loopback = loopback;
    result.addresses = {{"10.0.0.2", "10.0.0.255", 24, "IPV4"}};
    return result;
}

class AirNetworkInfoTest : public testing::Test {
protected:
    AirNetworkInfoTest() {
        auto fake = std::make_unique<rt::FakeNetworkInterfaces>();
        // Kept before ownership moves; the pointer is dead once the destructor installs the
        // desktop source.
        fake_ = fake.get();
        rt::NetworkInterfaces::install(std::move(fake));
        AirNetworkInfo::networkInfo();  // its first use leaves a trace line of its own
    }
    ~AirNetworkInfoTest() override { rt::NetworkInterfaces::install(rt::makeDesktopNetworkInterfaces()); }

    rt::FakeNetworkInterfaces* fake_;
};

TEST_F(AirNetworkInfoTest, OnlyAnActiveInterfaceBesideLoopbackIsOnline) {
    struct Case {
        std::vector<rt::NetworkInterface> interfaces;
        bool connected;
    };
    // An active loopback alone does not count, nor does an inactive interface beside it. In the
    // last row the online one stands last, so all must be looked at even if the search ends at the
    // first hit.
    const Case cases[] = {
        {{}, false},
        {{networkInterface("lo", true, true)}, false},
        {{networkInterface("lo", true, true), networkInterface("eth0", false)}, false},
        {{networkInterface("lo", true, true), networkInterface("WLAN0", true)}, true},
    };
    for (const auto& c : cases) {
        fake_->interfaces = c.interfaces;
        // A fresh capture per case, so that the lines of earlier cases are not counted.
        rt::TraceCapture trace;
        EXPECT_EQ(AirNetworkInfo::networkInfo().isConnected(), c.connected) << c.interfaces.size();
        EXPECT_EQ(trace.lines().size(), c.interfaces.size()) << "one line per interface looked at";
    }
    // The fake still holds the interfaces of the last case, the loopback and WLAN0.
    rt::TraceCapture trace;
    AirNetworkInfo::networkInfo().isConnected();
    EXPECT_TRUE(trace.contains("[Network Info] wlan0 WLAN0 true"));
}

TEST_F(AirNetworkInfoTest, TheRecordsCarryEveryField) {
    fake_->interfaces = {networkInterface("eth0", true)};
    fake_->interfaces[0].mtu = 1500;
    fake_->interfaces[0].hardwareAddress = "02:42:AC:11:00:02";
    auto records = AirNetworkInfo::networkInfo().findInterfaces();
    // Fatal, because the lines below index the first record.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].name, "eth0");
    EXPECT_EQ(records[0].mtu, 1500);
    EXPECT_TRUE(records[0].active);
    EXPECT_EQ(records[0].hardwareAddress, "02:42:AC:11:00:02");
    ASSERT_EQ(records[0].addresses.size(), 1u);
    EXPECT_EQ(records[0].addresses[0].broadcast, "10.0.0.255");
    EXPECT_EQ(records[0].addresses[0].prefixLength, 24);
}

}  // namespace
