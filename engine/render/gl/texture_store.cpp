#include "engine/render/gl/texture_store.h"

#include <bit>
#include <chrono>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/render/picture_queue.h"
#include "engine/scene/engine_local.h"

inline namespace engine {
namespace {

Bitmap Decode(const Picture& picture) {
    Bitmap pixels = picture.ReadPixels();
    pixels.MultiplyByAlpha();
    return pixels;
}

}  // namespace

TextureStore::TextureStore(PortraitMaker makePortrait)
    : makePortrait(std::move(makePortrait)),
      white(atlas.Add(Bitmap(4, 4, Pixel::From(Colors::White)))) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

const TextureRegion& TextureStore::RegionOf(const Picture* picture) {
    return picture ? Refresh(forQuads, *picture, GL_CLAMP_TO_EDGE).region : white;
}

GLuint TextureStore::Repeating(const Picture& picture) {
    return Refresh(forModels, picture, GL_REPEAT).region.texture;
}

const RenderTarget* TextureStore::TargetOf(const Picture& picture) const {
    const auto found = forQuads.find(&picture);
    if (found == forQuads.end() || !found->second.target) return nullptr;
    // The world's sprites are only met after the pictures are drawn, so they count a frame late.
    return frame - found->second.lastShown <= 1 ? &*found->second.target : nullptr;
}

void TextureStore::BeginFrame() {
    ++frame;
    for (Entries* entries : {&forQuads, &forModels}) {
        std::erase_if(*entries, [](const auto& pair) { return pair.second.picture.expired(); });
    }
    WorkAhead();
}

void TextureStore::WorkAhead() {
    if (upcoming) {
        const auto state = upcomingPixels.wait_for(std::chrono::seconds(0));
        if (state != std::future_status::ready) return;
        RegionOf(upcoming.get());
        upcoming.reset();
    }

    auto& waiting = EngineLocal<PictureQueue>().waiting;
    while (!waiting.empty() && forQuads.contains(waiting.front().get())) waiting.pop_front();
    if (waiting.empty()) return;
    if (std::holds_alternative<std::filesystem::path>(waiting.front()->GetSource())) {
        upcoming = waiting.front();
        upcomingPixels =
            std::async(std::launch::async, [file = upcoming] { return Decode(*file); });
    } else {
        RegionOf(waiting.front().get());
    }
}

TextureStore::Entry& TextureStore::Refresh(Entries& entries, const Picture& picture, GLint wrap) {
    Entry& entry = entries[&picture];
    entry.lastShown = frame;
    if (entry.revision != picture.Revision() || entry.picture.expired()) {
        entry.picture = picture.weak_from_this();
        entry.revision = picture.Revision();
        Upload(entry, picture, wrap);
    }
    return entry;
}

void TextureStore::Upload(Entry& entry, const Picture& picture, GLint wrap) {
    const int width = picture.Width(), height = picture.Height();
    if (std::holds_alternative<Picture::CameraTarget>(picture.GetSource())) {
        entry.region = {entry.target.emplace(width, height, !IsSoftwareDriver()).Texture()};
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        entry.target->Resolve();
        return;
    }
    if (const auto* field = std::get_if<Picture::Distances>(&picture.GetSource())) {
        entry.region = {entry.texture.emplace(MakeTexture(GL_R8, width, height))};
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RED, GL_UNSIGNED_BYTE,
                        field->bytes.data());
        return;
    }

    // Named pictures never change and are kept for good, as the atlas needs.
    Bitmap pixels = PixelsOf(picture);
    if (wrap != GL_REPEAT && !picture.Name().empty() && Atlas::Takes(pixels)) {
        entry.region = atlas.Add(pixels);
        return;
    }
    const auto shortSide = static_cast<unsigned>(std::min(pixels.Width(), pixels.Height()));
    const int levels = std::min<int>(std::bit_width(shortSide), 4);
    entry.region = {entry.texture.emplace(
        MakeTexture(GL_RGBA8, pixels.Width(), pixels.Height(), levels, wrap))};
    WriteMipmaps(std::move(pixels), {0, 0}, levels);
}

Bitmap TextureStore::PixelsOf(const Picture& picture) {
    try {
        const auto* recipe =
            std::get_if<std::shared_ptr<const PortraitRecipe>>(&picture.GetSource());
        if (recipe) return makePortrait(**recipe);
        if (upcoming.get() != &picture) return Decode(picture);
        upcoming.reset();
        return upcomingPixels.get();
    } catch (const Error& failure) {
        Log::Failure("drawing", failure.what());
        return {1, 1, Pixel::From(Colors::Magenta)};
    }
}

}  // namespace engine
