/*
 * Takes over when the logo show ends: addApplication starts the configuration loader, and its
 * callback releases that loader, initialises OConfiguration from two loaded files and then creates
 * the main application object as a child.
 */
#include "Preloader.h"

#include "Zorbinth.h"
#include "engine/core/OConfiguration.h"
#include "main/util/SConfigLoader.h"
#include "rt/System.h"

Preloader::Preloader() = default;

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
