#include "support/figures.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <memory>

// After <cstdio>, which it needs.
#include <jpeglib.h>

#include "platform/files.h"
#include "platform/numbers.h"

namespace tavu {
namespace {

bool all_within_bounds = true;

void Print(const QString& what, double figure, const char* relation, double bound, const QString& unit,
           bool met) {
    std::printf("  %-58s %8.2f %-3s %-8s %5.3g %-3s %s\n", qUtf8Printable(what), figure, qUtf8Printable(unit),
                relation, bound, qUtf8Printable(unit), met ? "ok" : "MISSED");
    std::fflush(stdout);
    all_within_bounds = all_within_bounds && met;
}

// With the library's defaults, at three bytes a pixel. Memory is taken only when none is given.
void Decode(const QByteArray& jpeg, std::unique_ptr<uchar[]>& pixels) {
    DecodeByTheLibrary(jpeg, [&](const jpeg_decompress_struct& decoder) {
        const size_t stride = size_t{decoder.output_width} * decoder.output_components;
        if (!pixels) pixels = std::make_unique_for_overwrite<uchar[]>(stride * decoder.output_height);
        return &pixels[stride * decoder.output_scanline];
    });
}

}  // namespace

void DecodeByTheLibrary(const QByteArray& jpeg, const RowsOf& rows, J_COLOR_SPACE colour_space) {
    jpeg_decompress_struct decoder{};
    jpeg_error_mgr errors{};
    decoder.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, reinterpret_cast<const uchar*>(jpeg.constData()), jpeg.size());
    jpeg_read_header(&decoder, TRUE);
    if (colour_space != JCS_UNKNOWN) decoder.out_color_space = colour_space;
    jpeg_start_decompress(&decoder);
    while (decoder.output_scanline < decoder.output_height) {
        JSAMPROW row = rows(decoder);
        jpeg_read_scanlines(&decoder, &row, 1);
    }
    jpeg_finish_decompress(&decoder);
    jpeg_destroy_decompress(&decoder);
}

double Seconds(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

double Median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples.at(samples.size() / 2);
}

double MeasureF(const QString& jpeg_path) {
    std::unique_ptr<uchar[]> pixels;
    const auto median_decode = [&](bool into_new_memory) {
        std::vector<double> samples(9);
        for (double& sample : samples) {
            if (into_new_memory) pixels.reset();
            sample = Seconds([&] { Decode(ReadFile(jpeg_path), pixels); });
        }
        return Median(samples);
    };
    const double f = median_decode(true);
    // On a virtual machine new memory can cost more than the decoding; the reader should be able to tell.
    std::printf("  F = %.0f ms for a photo of %.1f MB (%.0f ms into memory that was used before)\n", f * 1000,
                static_cast<double>(FileSize(jpeg_path)) / 1e6, median_decode(false) * 1000);
    return f;
}

double PeakMegabytes(qint64 process_id) {
    const QString process = process_id != 0 ? QString::number(process_id) : "self";
    const QString status = InputFile("/proc/" + process + "/status").ReadAt(0, 8192);
    return Val(status.section("VmHWM:", 1)) * 1024 / 1e6;
}

void PrintHeading(const QString& text) { std::printf("%s\n", qUtf8Printable(text)); }

void PrintAtMost(const QString& what, double figure, double bound, const QString& unit) {
    Print(what, figure, "at most", bound, unit, figure <= bound);
}

void PrintAtLeast(const QString& what, double figure, double bound, const QString& unit) {
    Print(what, figure, "at least", bound, unit, figure >= bound);
}

bool AllWithinBounds() { return all_within_bounds; }

}  // namespace tavu
