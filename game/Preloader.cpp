#include "Preloader.h"

#include "UI.h"
#include "Zorbinth.h"
#include "engine/core/OSound.h"
#include "engine/core/OConfiguration.h"
#include "main/util/SConfigLoader.h"
#include "rt/System.h"

// The music is decoded on a worker thread while the logo shows, so that the frame that starts the
// application does not decode it.
Preloader::Preloader() { OSound::PreloadTrack(UI::sMusicTrack); }

Preloader::~Preloader() = default;

const std::map<std::string, std::string>& Preloader::launchParameters() {
    return rt::System::launchParameters();
}

void Preloader::addApplication() {
    if (iConfigLoader || iApplication) return;  // one loader per run
    iConfigLoader = std::make_unique<SConfigLoader>([this] { onConfigurationLoaded(); }, launchParameters());
}

void Preloader::onConfigurationLoaded() {
    iConfigLoader->Free();
    iConfigLoader.reset();
    OConfiguration::init(SConfigLoader::getXMLFile("config.xml"), SConfigLoader::getXMLFile("config-engine"));
    iApplication = New<Zorbinth>();
    addChild(iApplication);
}
