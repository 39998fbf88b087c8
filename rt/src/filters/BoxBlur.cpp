#include "BoxBlur.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "render/BandPool.h"
#include "rt/Trace.h"
#include "rt/Value.h"

namespace rt::filters {

namespace {

template <class Number>
Number clamped(Number value, Number max, std::string_view what) {
    if (value >= 0 && value <= max) return value;
    Number result = value > max ? max : 0;
    trace(std::string(what) + " " + numberToString(double(value)) + " clamped to " + numberToString(double(result)));
    return result;
}

// The weighted box from the sum of its full taps and the sum of its two edge taps.
inline std::uint8_t boxAverage(int full, int edges, float fullWeight, float edgeWeight) {
    return std::uint8_t(float(full) * fullWeight + float(edges) * edgeWeight + 0.5f);
}

// One row of the row blur from the padded row and its prefix sums (prefix[i] is the sum of
// padded[0 .. i - 1]): each box is a difference of two prefix sums, so the loop has no dependencies
// and runs in vectorised blocks.
void blurRowFromPrefix(const std::uint8_t* __restrict padded, const int* __restrict prefix,
                       std::uint8_t* __restrict out, int stride, int span, float fullWeight, float edgeWeight) {
    for (int block = 0; block < stride; block += AlphaPlane::BLOCK) {
        for (int i = 0; i < AlphaPlane::BLOCK; ++i) {
            const int x = block + i;
            out[x] = boxAverage(prefix[x + span] - prefix[x + 1], padded[x] + padded[x + span], fullWeight, edgeWeight);
        }
    }
}

// Blurs rows [begin, end) in place, every pass. Each row is copied with outside values either side
// (padded[x + r + 1] is pixel x) and summed up once, serially; the scratch rows are reused.
void blurRows(AlphaPlane& plane, const BoxKernel& kernel, int passes, int begin, int end) {
    const int r = kernel.radius;
    const int span = 2 * r + 2;
    std::vector<std::uint8_t> padded(std::size_t(plane.stride) + span, plane.outside);
    std::vector<int> prefix(padded.size() + 1, 0);
    for (int y = begin; y < end; ++y) {
        std::uint8_t* row = plane.row(y);
        for (int pass = 0; pass < passes; ++pass) {
            std::copy_n(row, plane.width, padded.begin() + r + 1);
            for (std::size_t i = 0; i < padded.size(); ++i) prefix[i + 1] = prefix[i] + padded[i];
            blurRowFromPrefix(padded.data(), prefix.data(), row, plane.stride, span, kernel.fullWeight,
                              kernel.edgeWeight);
        }
    }
}

// One output row of the column blur in vectorised blocks; `sums` holds each column's full taps and
// moves down by one row.
void blurColumnRow(const std::uint8_t* __restrict before, const std::uint8_t* __restrict after,
                   const std::uint8_t* __restrict leaving, int* __restrict sums, std::uint8_t* __restrict out,
                   int width, float fullWeight, float edgeWeight) {
    for (int block = 0; block < width; block += AlphaPlane::BLOCK) {
        for (int i = 0; i < AlphaPlane::BLOCK; ++i) {
            const int x = block + i;
            out[x] = boxAverage(sums[x], before[x] + after[x], fullWeight, edgeWeight);
            sums[x] += after[x] - leaving[x];
        }
    }
}

// Blurs the columns [x0, x1) of `from` into `to`, a row at a time so that the work runs along memory.
// `outsideRow` stands for the rows past either end; x0 and x1 are whole blocks.
void blurColumns(const AlphaPlane& from, AlphaPlane& to, const BoxKernel& kernel, const std::uint8_t* outsideRow,
                 int x0, int x1) {
    const int r = kernel.radius;
    auto rowAt = [&](int y) { return (y < 0 || y >= from.height ? outsideRow : from.row(y)) + x0; };
    std::vector<int> sums(x1 - x0, 0);
    for (int i = -r; i <= r; ++i) {
        const std::uint8_t* row = rowAt(i);
        for (int x = 0; x < x1 - x0; ++x) sums[x] += row[x];
    }
    for (int y = 0; y < from.height; ++y) {
        blurColumnRow(rowAt(y - r - 1), rowAt(y + r + 1), rowAt(y - r), sums.data(), to.row(y) + x0, x1 - x0,
                      kernel.fullWeight, kernel.edgeWeight);
    }
}

}  // namespace

double clampBlurSize(double size, std::string_view what) { return clamped(size, MAX_BLUR_SIZE, what); }

int clampQuality(int quality, std::string_view what) { return clamped(quality, MAX_QUALITY, what); }

BoxKernel::BoxKernel(double size) {
    if (!(size > 1)) return;
    const double half = (size - 1) / 2;
    radius = int(half);
    const double edge = std::round((half - radius) * 256) / 256;  // whole 1/256ths, so sizes stay exact
    const double total = 2 * radius + 1 + 2 * edge;
    fullWeight = float(1 / total);
    edgeWeight = float(edge / total);
    if (edge == 1) {
        ++radius;
        edgeWeight = 0;
    }
}

// Rows and columns are independent of one another: large planes share them among the pool's threads.
void BoxBlur::apply(AlphaPlane& plane) const {
    if (plane.values.empty() || passes == 0) return;
    BandPool& pool = BandPool::shared();
    if (!kernelX.isIdentity()) {
        pool.runRows(plane.height, long(plane.width) * passes,
                     [&](int begin, int end) { blurRows(plane, kernelX, passes, begin, end); });
    }
    if (!kernelY.isIdentity()) {
        AlphaPlane blurred(plane.width, plane.height, plane.outside);
        const std::vector<std::uint8_t> outsideRow(plane.stride, plane.outside);
        const int blocks = plane.stride / AlphaPlane::BLOCK;
        for (int pass = 0; pass < passes; ++pass) {
            pool.runRows(blocks, long(AlphaPlane::BLOCK) * plane.height, [&](int begin, int end) {
                blurColumns(plane, blurred, kernelY, outsideRow.data(), begin * AlphaPlane::BLOCK, end * AlphaPlane::BLOCK);
            });
            std::swap(plane.values, blurred.values);
        }
    }
}

}  // namespace rt::filters
