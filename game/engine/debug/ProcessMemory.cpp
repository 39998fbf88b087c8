/*
 * Scans the kernel's status text for two keys; if the file cannot be opened, the loop never runs
 * and both figures stay 0.
 */
#include "engine/debug/ProcessMemory.h"

#include <fstream>
#include <sstream>
#include <string>

ProcessMemory ProcessMemory::Read() {
    ProcessMemory memory;
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        std::istringstream fields(line);
        std::string key;
        std::uint64_t kilobytes = 0;
        fields >> key >> kilobytes;
        // The kernel's kB means 1024 bytes, so 2048 becomes 2097152.
        if (key == "RssAnon:") memory.privateBytes = kilobytes * 1024;
        if (key == "VmRSS:") memory.residentBytes = kilobytes * 1024;
    }
    return memory;
}
