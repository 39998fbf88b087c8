#pragma once
// The document class of the application: it runs the start-up loading and then creates the main
// application object. For now this holds only what the start-up loader reads of it: the base path
// of loaded files and the host's launch parameters; the logo, the loader's creation and the hand-over
// to the main application object join it later.
#include <map>
#include <string>

struct Preloader {
    Preloader() = delete;

    // Where the start-up loader finds its files (baseUrl, else the folder of sPath); both are empty
    // in this application, so paths stay relative to its own directory.
    static inline std::string baseUrl;
    static inline std::string sPath;

    // The host's launch parameters, name to text; empty when the host gives none.
    static const std::map<std::string, std::string>& launchParameters();
};
