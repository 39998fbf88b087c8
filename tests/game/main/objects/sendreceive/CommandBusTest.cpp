/*
 * Checks how commands travel from an OSender to its OReceivers. The sender keeps its receivers in
 * an ordered list and passes a command's name and arguments down that list; a receiver runs the
 * one handler stored under the name, or does nothing. Most tests register logging handlers first,
 * then send, and compare the shared log, which shows both who reacted and in which order. The last
 * test drives a receiver directly with handlers of its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/objects/sendreceive/Command.h"
#include "main/objects/sendreceive/OReceiver.h"
#include "main/objects/sendreceive/OSender.h"

namespace {

// Receivers that write "label:name(args)" into one shared log, so the order across receivers shows.
struct LoggingReceivers {
    std::vector<std::string> log;

    void listen(OReceiver& receiver, const std::string& label, std::string_view name) {
        // The name is copied into a string because the view may not outlive this call. The handler
        // also keeps a pointer to this object, so the log has to outlive the last command.
        receiver.AddListener(name, [this, label, name = std::string(name)](std::span<const rt::Value> args) {
            std::string entry = label + ":" + name + "(";
            // The last argument is recognised by its address, not its value, so two equal
            // arguments still get a comma between them.
            for (const auto& arg : args) entry += arg.toString() + (&arg == &args.back() ? "" : ",");
            log.push_back(entry + ")");
        });
    }
};

TEST(OSender, CountsReceiversAndRefusesAMissingOne) {
    OSender sender;
    OReceiver first, second;
    // A null receiver gives -1 and takes no place: the next two additions return 1 and 2.
    EXPECT_EQ(sender.AddReceiver(nullptr), -1);
    EXPECT_EQ(sender.AddReceiver(&first), 1);
    EXPECT_EQ(sender.AddReceiver(nullptr), -1);
    EXPECT_EQ(sender.AddReceiver(&second), 2);
}

TEST(OSender, DeliversToEveryReceiverInOrderAndEachIgnoresNamesWithoutHandler) {
    LoggingReceivers bus;
    OReceiver screen, panel;
    bus.listen(screen, "screen", Command::ChangeTime);
    bus.listen(screen, "screen", Command::WrongObjectSound);
    bus.listen(panel, "panel", Command::ChangeTime);
    OSender sender;
    sender.AddReceiver(&screen);
    sender.AddReceiver(&panel);
    sender.AddReceiver(&screen);  // added twice: hears every command twice

    sender.SendCommand(Command::ChangeTime, {299});
    sender.SendCommand(Command::WrongObjectSound);
    sender.SendCommand(Command::DoubleClick, {1});  // handled nowhere

    // ChangeTime runs through screen, panel and screen again before the next command starts. The
    // panel has no WrongObjectSound handler, so that one appears just twice.
    EXPECT_EQ(bus.log, (std::vector<std::string>{"screen:ChangeTime(299)", "panel:ChangeTime(299)",
                                                 "screen:ChangeTime(299)", "screen:WrongObjectSound()",
                                                 "screen:WrongObjectSound()"}));
}

TEST(OSender, RemovingAReceiverMovesTheOnesBehindItUp) {
    LoggingReceivers bus;
    OReceiver a, b, c;
    bus.listen(a, "a", Command::TimeEnd);
    bus.listen(b, "b", Command::TimeEnd);
    bus.listen(c, "c", Command::TimeEnd);
    OSender sender;
    for (OReceiver* receiver : {&a, &b, &c}) sender.AddReceiver(receiver);

    // Positions count from 0, so this removes b. c moves from 2 to 1, which leaves position 2
    // empty for the next call.
    sender.RemoveReceiver(1);
    sender.RemoveReceiver(2);   // past the end now: nothing
    sender.RemoveReceiver(-1);  // nothing
    sender.SendCommand(Command::TimeEnd);

    EXPECT_EQ(bus.log, (std::vector<std::string>{"a:TimeEnd()", "c:TimeEnd()"}));
    // a and c are left, so adding b again makes three.
    EXPECT_EQ(sender.AddReceiver(&b), 3);
}

TEST(OReceiver, ASecondHandlerReplacesTheFirstAndARemovedNameIsIgnored) {
    LoggingReceivers bus;
    OReceiver receiver;
    bus.listen(receiver, "first", Command::RemoveObject);
    bus.listen(receiver, "second", Command::RemoveObject);
    receiver.Reaction(Command::RemoveObject, std::vector<rt::Value>{7});
    receiver.RemoveListener(Command::RemoveObject);
    receiver.RemoveListener(Command::RemoveObject);  // nothing left to remove
    receiver.Reaction(Command::RemoveObject, std::vector<rt::Value>{8});

    EXPECT_EQ(bus.log, (std::vector<std::string>{"second:RemoveObject(7)"}));
}

TEST(OReceiver, AHandlerMayRemoveOrReplaceItselfWhileItRuns) {
    OReceiver receiver;
    std::vector<std::string> log;
    receiver.AddListener(Command::AddScoreSound, [&](std::span<const rt::Value> args) {
        // Replaces the handler that is running at this moment. It still uses its captured log and
        // its arguments afterwards, so Reaction has to keep it alive until it returns.
        receiver.AddListener(Command::AddScoreSound, [&](std::span<const rt::Value>) { log.push_back("new"); });
        log.push_back("old, " + std::to_string(args.size()) + " arguments");
    });
    receiver.Reaction(Command::AddScoreSound, {});
    receiver.Reaction(Command::AddScoreSound, {});

    EXPECT_EQ(log, (std::vector<std::string>{"old, 0 arguments", "new"}));
}

}  // namespace
