// The program: reads its arguments, opens the window and runs the game until the window is closed.
#include "rt/SdlHost.h"
#include "rt/Stage.h"

namespace {

constexpr std::uint32_t BACKGROUND = 0x1B2838;

void startGame(rt::Application& application) { application.stage().setColor(BACKGROUND); }

}  // namespace

int main(int argc, char** argv) {
    auto options = rt::HostOptions::parse(argc, argv);
    options.title = "Zorbinth";
    rt::SdlHost host(options);
    return host.run(startGame);
}
