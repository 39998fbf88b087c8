/*
 * Stores the drawn numbers as plain text and reads them back by splitting at white space, so names
 * and texts must contain none.
 */
#include "InkRecord.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

// One line per number drawn: instance name, text, then the hull's points as x,y pairs.

void writeInkRecord(const std::filesystem::path& file, const std::vector<InkEntry>& entries) {
    std::ofstream out(file);
    // The default of six digits would shorten 1234.5678 to 1234.57.
    out.precision(10);
    for (const InkEntry& entry : entries) {
        out << entry.instanceName << ' ' << entry.text;
        for (const Point& p : entry.inkHull) out << ' ' << p.x << ',' << p.y;
        out << '\n';
    }
    // A failed stream stays failed, so this also catches a file that never opened.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::vector<InkEntry> readInkRecord(const std::filesystem::path& file) {
    std::vector<InkEntry> entries;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        InkEntry entry;
        fields >> entry.instanceName >> entry.text;
        Point p;
        char comma;
        while (fields >> p.x >> comma >> p.y) entry.inkHull.push_back(p);
        entries.push_back(std::move(entry));
    }
    return entries;
}
