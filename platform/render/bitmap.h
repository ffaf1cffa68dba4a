#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace Platform {

/// One pixel. Its colour is already multiplied by its alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A rectangle of pixels, counted from a bitmap's top left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// A picture in memory, top row first.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Both throw std::runtime_error, naming the file.
    static Bitmap LoadPng(const std::filesystem::path& file);
    void SavePng(const std::filesystem::path& file) const;

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool empty() const { return pixels.empty(); }

    /// The part inside `area`; what lies outside this bitmap is transparent.
    Bitmap Cropped(PixelRect area) const;
    /// The same pixels with the multiplication by alpha undone, as image files and cursors want them.
    std::vector<Pixel> StraightAlpha() const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace Platform
