// The program: reads its arguments, opens the window and runs the game until it quits or the window is
// closed.
#include <cstdio>
#include <memory>
#include <optional>

#include "Preloader.h"
#include "rt/ArtRegistry.h"
#include "rt/Files.h"
#include "rt/MessageBox.h"
#include "rt/Fonts.h"
#include "rt/SdlHost.h"
#include "rt/Stage.h"
#include "rt/StorageLock.h"
#include "rt/System.h"
#include "rt/Trace.h"

namespace {

constexpr std::uint32_t BACKGROUND = 0x1B2838;

std::optional<std::filesystem::path> givenDirectory(const std::string& option) {
    if (option.empty()) return std::nullopt;
    return std::filesystem::path(option);
}

// The document object of the game goes on the stage; the logo show starts there.
void startGame(rt::Application& application) {
    application.stage().setColor(BACKGROUND);
    application.stage().addChild(std::make_shared<Preloader>());
}

}  // namespace

int main(int argc, char** argv) {
    auto commandLine = rt::CommandLine::parse(argc, argv);
    if (commandLine.exitStatus) return commandLine.stop();
    auto& options = commandLine.options;
    options.title = "Zorbinth";
    rt::files::init(givenDirectory(options.dataDirectory), givenDirectory(options.storageDirectory));
    // One game per storage folder: a second one would write its own saves over the first one's.
    auto storageLock = rt::StorageLock::take(rt::files::rootPath(rt::FileRoot::Storage));
    if (!storageLock && storageLock.error().inUse) {
        std::fprintf(stderr, "zorbinth: %s\n", storageLock.error().reason.c_str());
        return 1;
    }
    if (!storageLock) rt::trace("[StorageLock] " + storageLock.error().reason + "; running without the lock");
    rt::System::setLaunchParameters(options.launchParameters);
    const auto& application = rt::files::rootPath(rt::FileRoot::Application);
    rt::Fonts::registerDirectory(application / "fonts");
    rt::ArtRegistry::instance().setArtDirectory(application / "art");
    rt::SdlHost host(options);
    const int status = host.run(startGame);
    // The game's message box holds display objects of the stage: it goes while the host still stands,
    // not among the statics after it.
    rt::MessageBox::install(nullptr);
    return status;
}
