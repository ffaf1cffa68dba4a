/*
 * Moves pictures between PNG files, which hold straight alpha, and memory, where colour is
 * multiplied by alpha. LoadPng multiplies once after reading; SavePng divides in a copy made by
 * StraightAlpha, so the bitmap itself stays as it was. Rounding both ways can shift a colour
 * slightly.
 */
#include "platform/render/bitmap.h"

#include <algorithm>
#include <stdexcept>

#include <png.h>

namespace Platform {
namespace {

constexpr int kOpaque = 255;

// Half the divisor is added to round to the nearest: 200 at alpha 128 gives 25727 / 255 = 100.
std::uint8_t Multiply(int channel, int alpha) {
    return static_cast<std::uint8_t>((channel * alpha + kOpaque / 2) / kOpaque);
}

// Alpha must not be 0. The 100 from above comes back as 25564 / 128 = 199; the cap holds a colour
// brighter than its alpha at 255.
std::uint8_t Divide(int channel, int alpha) {
    return static_cast<std::uint8_t>(std::min(kOpaque, (channel * kOpaque + alpha / 2) / alpha));
}

[[noreturn]] void Fail(const std::filesystem::path& file, const png_image& image) {
    throw std::runtime_error(file.string() + ": " + image.message);
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

Bitmap Bitmap::LoadPng(const std::filesystem::path& file) {
    png_image image{};
    // libpng wants the struct zeroed and its version set before the first call.
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, file.c_str()) == 0) Fail(file, image);
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    // A row stride of 0 means rows packed without gaps, as `pixels` holds them.
    if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr) == 0) Fail(file, image);
    for (Pixel& p : bitmap.pixels) {
        if (p.a != kOpaque) p = {Multiply(p.r, p.a), Multiply(p.g, p.a), Multiply(p.b, p.a), p.a};
    }
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    if (png_image_write_to_file(&image, file.c_str(), 0, StraightAlpha().data(), 0, nullptr) == 0) Fail(file, image);
}

Bitmap Bitmap::Cropped(PixelRect area) const {
    Bitmap part(area.width, area.height);
    // Only the overlap is copied. For x = -2 and width 5 on a bitmap 10 wide, left is 0 and
    // columns is 3, landing at column 2 of the part. Without overlap the loop does not run.
    const int left = std::max(area.x, 0);
    const int columns = std::min(area.x + area.width, width) - left;
    const int bottom = std::min(area.y + area.height, height);
    for (int y = std::max(area.y, 0); columns > 0 && y < bottom; ++y) {
        std::copy_n(&at(left, y), columns, &part.at(left - area.x, y - area.y));
    }
    return part;
}

std::vector<Pixel> Bitmap::StraightAlpha() const {
    std::vector<Pixel> straight = pixels;
    for (Pixel& p : straight) {
        // Alpha 0 would divide by zero, and opaque pixels need no change.
        if (p.a != 0 && p.a != kOpaque) p = {Divide(p.r, p.a), Divide(p.g, p.a), Divide(p.b, p.a), p.a};
    }
    return straight;
}

}  // namespace Platform
