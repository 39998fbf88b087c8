#include "Preloader.h"

#include "rt/System.h"

const std::map<std::string, std::string>& Preloader::launchParameters() { return rt::System::launchParameters(); }
