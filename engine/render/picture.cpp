/*
 * Creates pictures from files, bitmaps, blank distance fields and camera targets, and guards which
 * of them may be read or changed. A loaded picture starts as a path and a size taken from the
 * file's header; `ReadPixels` decodes the file when asked. The kind held in `source` decides what
 * each method allows. Both ways of changing pixels raise `revision`, by which a user of the
 * picture can tell that its copy is stale.
 */
#include "engine/render/picture.h"

#include <stb_image.h>

#include "engine/base/error.h"
#include "engine/base/json.h"
#include "engine/render/picture_queue.h"
#include "engine/render/resource_cache.h"
#include "engine/scene/engine_local.h"
#include "engine/storage/resources.h"

inline namespace engine {
namespace {

std::string ResourceName(std::string_view name) { return fmt::format("pictures/{}.png", name); }

class SliceTable {
public:
    SliceTable() {
        // The table is optional: without the file every picture gets borders of zero.
        if (!Resources::Exists(File)) return;
        try {
            const Json document = ParseJson(Resources::ReadText(File));
            for (const auto& [name, value] : document.items()) {
                const auto [left, top, right, bottom] = value.get<std::array<float, 4>>();
                borders[name] = {left, top, right, bottom};
            }
        } catch (const std::exception& failure) {
            throw Error("{}: expected [left, top, right, bottom] for each picture: {}", File,
                        failure.what());
        }
    }

    SliceBorders Of(std::string_view name) const {
        const auto found = borders.find(name);
        return found == borders.end() ? SliceBorders{} : found->second;
    }

private:
    static constexpr std::string_view File = "pictures/slices.json";

    // Keys are picture names as given to `Load`, without folder or extension. `std::less<>` lets a
    // `string_view` be looked up without building a string.
    std::map<std::string, SliceBorders, std::less<>> borders;
};

std::shared_ptr<Picture> ReadHeader(std::string_view name) {
    const std::filesystem::path file = Resources::PathOf(ResourceName(name));
    int width = 0, height = 0;
    // Reads only the header, not the pixels. It fails alike for a missing file and an unreadable
    // one, so `Exists` picks the word for the message.
    if (!stbi_info(file.c_str(), &width, &height, nullptr)) {
        throw Error("The picture {} is {}.", file.string(),
                    Picture::Exists(name) ? "damaged" : "missing");
    }
    return std::make_shared<Picture>(std::string(name), width, height, file,
                                     EngineLocal<SliceTable>().Of(name));
}

Bitmap PaintSoftDisc(int size) {
    Bitmap disc(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Measures from the pixel's centre, with 0 in the middle of the disc and 1 at the edge
            // of the bitmap. The disc is solid up to 0.5, half transparent at 0.75 and gone from 1
            // on, so the corners are empty. Only alpha changes; the colour stays white throughout.
            const float radius = glm::length((Vec2(x, y) + 0.5f) * 2.0f / Vec2(size) - 1.0f);
            disc.At(x, y) = Pixel::From({1, 1, 1, 1 - glm::smoothstep(0.5f, 1.0f, radius)});
        }
    }
    return disc;
}

}  // namespace

std::shared_ptr<Picture> Picture::Load(std::string_view name) {
    return EngineLocal<ResourceCache<Picture>>().Get(name, [name] { return ReadHeader(name); });
}

bool Picture::Exists(std::string_view name) { return Resources::Exists(ResourceName(name)); }

std::shared_ptr<Picture> Picture::Create(Bitmap pixels, SliceBorders borders) {
    // The size is read before the bitmap is moved into the picture. The empty name given below is
    // what later lets `SetPixels` accept it.
    const int width = pixels.Width(), height = pixels.Height();
    return std::make_shared<Picture>("", width, height, std::move(pixels), borders);
}

std::shared_ptr<Picture> Picture::CreateDistanceField(int width, int height) {
    return std::make_shared<Picture>("", width, height, Distances{});
}

std::shared_ptr<Picture> Picture::CreateTarget(int width, int height) {
    auto target = std::make_shared<Picture>("", width, height, CameraTarget{});
    auto& waiting = EngineLocal<PictureQueue>().waiting;
    // The queue holds weak references, so it keeps no target alive. Dropping the expired ones
    // before each addition stops the list from growing with targets that are long gone.
    std::erase_if(waiting, [](const auto& picture) { return picture.expired(); });
    waiting.push_back(target);
    return target;
}

const std::shared_ptr<Picture>& Picture::SoftDisc() {
    constexpr int Size = 64;
    // Built at the first call and shared by all callers. Having a name makes `SetPixels` refuse
    // it, so no caller can change it for the others.
    static const auto disc =
        std::make_shared<Picture>("soft disc", Size, Size, PaintSoftDisc(Size));
    return disc;
}

Picture::Picture(std::string name, int width, int height, Source source, SliceBorders borders)
    : name(std::move(name)),
      width(width),
      height(height),
      source(std::move(source)),
      borders(borders) {
    if (width <= 0 || height <= 0) throw Error("A picture cannot be {} by {}.", width, height);
    // `this->` is needed: the plain name is the parameter, which has been moved from. The new
    // bytes are all zero, which is the far outside of a shape. Widening before the multiplication
    // keeps a large size from overflowing an int.
    if (auto* field = std::get_if<Distances>(&this->source)) {
        field->bytes.resize(static_cast<std::size_t>(width) * height);
    }
}

Bitmap Picture::ReadPixels() const {
    if (const auto* file = std::get_if<std::filesystem::path>(&source)) {
        // Decodes the file anew at each call, so keep the result if it is needed again.
        return Bitmap::ReadPng(*file);
    }
    if (const auto* pixels = std::get_if<Bitmap>(&source)) return *pixels;
    throw Error("The pixels of the picture \"{}\" cannot be read.", name);
}

void Picture::SetPixels(Bitmap pixels) {
    // Only unnamed pictures made from a bitmap pass, which keeps loaded and shared ones fixed. An
    // empty bitmap is refused, as the constructor refuses a size of zero.
    if (!name.empty() || !std::holds_alternative<Bitmap>(source) || pixels.Pixels().empty()) {
        throw Error("The pixels of the picture \"{}\" cannot be replaced.", name);
    }
    width = pixels.Width();
    height = pixels.Height();
    source = std::move(pixels);
    ++revision;
}

void Picture::WriteDistances(int x, int y, int blockWidth, int blockHeight,
                             std::span<const std::uint8_t> bytes) {
    auto* field = std::get_if<Distances>(&source);
    // The smallest of the four must not be negative, which checks them all at once. `bytes` may be
    // longer than the block; the rest is ignored.
    const bool fits = std::min({x, y, blockWidth, blockHeight}) >= 0 && x + blockWidth <= width &&
                      y + blockHeight <= height && std::ssize(bytes) >= blockWidth * blockHeight;
    if (!field || !fits) throw Error("The block does not fit a distance field.");

    for (std::ptrdiff_t row = 0; row < blockHeight; ++row) {
        // Source rows are packed at the block's width, target rows at the picture's. In a field 64
        // wide, row 1 of a block at (5, 2) starts at byte 3 * 64 + 5, or 197.
        std::copy_n(bytes.begin() + row * blockWidth, blockWidth,
                    field->bytes.begin() + (y + row) * width + x);
    }
    ++revision;
}

}  // namespace engine
