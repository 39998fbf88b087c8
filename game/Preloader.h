#pragma once
// The document class of the application, the first object on the stage: after the logo show it has
// the configuration and every file it lists loaded, initialises the engine properties from it and
// only then creates the main application object, which it keeps as its child for the whole run.
#include <map>
#include <memory>
#include <string>

#include "OSAppLoader.h"

class SConfigLoader;
class Zorbinth;

class Preloader : public OSAppLoader {
public:
    Preloader();
    ~Preloader() override;

    // Where the start-up loader finds its files (baseUrl, else the folder of sPath); both are empty
    // in this application, so paths stay relative to its own directory.
    static inline std::string baseUrl;
    static inline std::string sPath;

    // The host's launch parameters, name to text; empty when the host gives none.
    static const std::map<std::string, std::string>& launchParameters();

    // The main application object, once made.
    const std::shared_ptr<Zorbinth>& application() const { return iApplication; }

protected:
    void addApplication() override;

private:
    void onConfigurationLoaded();

    std::unique_ptr<SConfigLoader> iConfigLoader;
    std::shared_ptr<Zorbinth> iApplication;
};
