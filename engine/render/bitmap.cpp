/*
 * Holds pixels in rows from the bottom up, while PNG data runs from the top down, so reading and
 * writing both pass through one flipping copy. Colours are rounded to the nearest byte, and
 * averaging and alpha scaling do so in whole numbers. Single pixels are reached through a checked
 * index, whole rows by pointer.
 */
#include "engine/render/bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "engine/base/error.h"
#include "engine/base/math.h"
#include "engine/storage/files.h"

inline namespace engine {
namespace {

// Caps only the top. A negative value would wrap round, so callers must not pass one.
std::uint8_t Byte(int value) { return static_cast<std::uint8_t>(std::min(value, 255)); }

/// Files hold the top row first.
void CopyUpsideDown(const void* from, void* to, int width, int height) {
    // The two buffers must not overlap, since rows are copied straight across: of three rows, the
    // last lands first.
    const std::size_t row = static_cast<std::size_t>(width) * sizeof(Pixel);
    for (int y = 0; y < height; ++y) {
        std::memcpy(static_cast<char*>(to) + row * y,
                    static_cast<const char*>(from) + row * (height - 1 - y), row);
    }
}

}  // namespace

Pixel Pixel::From(Color color) {
    const auto channel = [](float value) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and done for every quad.
        return Byte(static_cast<int>(ClampToUnit(value) * 255 + 0.5f));
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

Color Pixel::ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

Bitmap::Bitmap(int width, int height, Pixel fill) : width(width), height(height) {
    // Checked before the sizes are multiplied, where a negative one would turn into a huge
    // unsigned count.
    if (width < 0 || height < 0) throw Error("A bitmap cannot be {} by {}.", width, height);
    pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

Bitmap Bitmap::ReadPng(const std::filesystem::path& file) {
    const std::string bytes = ReadFile(file);
    int width = 0, height = 0;
    // Four channels are asked for whatever the file holds, to match the layout of Pixel. The
    // pointer frees the decoded data even if making the bitmap throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                              static_cast<int>(bytes.size()), &width, &height, nullptr, 4),
        stbi_image_free);
    if (!decoded) throw Error("The picture {} is damaged.", file.string());

    Bitmap bitmap(width, height);
    CopyUpsideDown(decoded.get(), bitmap.pixels.data(), width, height);
    return bitmap;
}

void Bitmap::WritePng(const std::filesystem::path& file) const {
    std::vector<Pixel> rows(pixels.size());
    CopyUpsideDown(pixels.data(), rows.data(), width, height);

    std::string encoded;
    const auto append = [](void* text, void* data, int size) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(data), size);
    };
    // A bitmap without pixels counts as a failure. The picture is encoded in memory first, so a
    // failed encoding never reaches the file.
    if (rows.empty() || !stbi_write_png_to_func(append, &encoded, width, height, 4, rows.data(), 0))
        throw Error("The picture {} could not be encoded.", file.string());
    ReplaceFile(file, encoded);
}

Bitmap Bitmap::Shrunk(int factor) const {
    // The factor must be at least 1. Pixels left over at the right and top are dropped: a width of
    // 10 shrunk by 4 gives 2, and columns 8 and 9 are lost.
    Bitmap result(width / factor, height / factor);
    const int count = factor * factor;
    Pixel* out = result.pixels.data();
    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x) {
            // Starting at half the count rounds the average to the nearest: four values that add
            // up to 10 give (2 + 10) / 4 = 3.
            glm::ivec4 sum(count / 2);
            const Pixel* row = &At(x * factor, y * factor);
            for (int j = 0; j < factor; ++j) {
                for (const Pixel& p : std::span(row + j * width, factor)) {
                    sum += glm::ivec4(p.r, p.g, p.b, p.a);
                }
            }
            sum /= count;
            *out++ = {Byte(sum.r), Byte(sum.g), Byte(sum.b), Byte(sum.a)};
        }
    }
    return result;
}

void Bitmap::MultiplyByAlpha() {
    for (Pixel& p : pixels) {
        if (p.a == 255) continue;
        // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100. Alpha itself
        // stays, so a second call would darken the colours again.
        const auto scale = [&p](int value) { return Byte((value * p.a + 127) / 255); };
        p = {scale(p.r), scale(p.g), scale(p.b), p.a};
    }
}

std::size_t Bitmap::IndexOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        throw Error("({}, {}) lies outside a bitmap of {} by {}.", x, y, width, height);
    return static_cast<std::size_t>(y) * width + x;
}

}  // namespace engine
