/*
 * Keeps the process's single set of report callbacks in a function-local static, empty until
 * install replaces it.
 */
#include "engine/ad/AdReports.h"

namespace {

AdReports& installed() {
    static AdReports reports;
    return reports;
}

}  // namespace

void AdReports::install(AdReports reports) { installed() = std::move(reports); }

const AdReports& AdReports::current() { return installed(); }
