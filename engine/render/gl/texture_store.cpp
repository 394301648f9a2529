/*
 * Turns pictures into GL textures on demand and keeps them by the picture's address, in one map
 * for quads and another for models. Lookups go through Refresh, which uploads only when the
 * revision has changed or the remembered picture is gone. BeginFrame counts the frame, drops dead
 * entries, then spends a limited time on the queue: workers decode files into a shared map, and
 * the calling thread uploads from it.
 */
#include "engine/render/gl/texture_store.h"

#include <bit>
#include <chrono>
#include <iterator>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/job.h"
#include "engine/base/log.h"
#include "engine/base/process_memory.h"
#include "engine/host/screen.h"
#include "engine/render/picture_queue.h"
#include "engine/scene/engine_local.h"

inline namespace engine {
namespace {

constexpr std::chrono::milliseconds WorkAheadPerFrame{80};
constexpr std::size_t PicturesAtOnce = 4;

/// Pictures this wide span the screen and are never shown small, so they need no mipmaps.
constexpr int BackdropWidth = 720;

// The shorter side sets the count, up to 4: a 5 by 100 picture gets 3 levels, and a 64 by 64 one
// gets 4 rather than 7.
int LevelsFor(const Bitmap& pixels) {
    if (pixels.Width() >= BackdropWidth) return 1;
    const auto shortSide = static_cast<unsigned>(std::min(pixels.Width(), pixels.Height()));
    return std::min<int>(std::bit_width(shortSide), 4);
}

/// A software driver's textures are the process's own memory. Detail of twice the screen's width
/// and more would never be seen.
bool WastesMemory(const Bitmap& pixels) {
    return pixels.Width() >= std::max(2 * static_cast<int>(Screen::Size().x), BackdropWidth) &&
           IsSoftwareDriver();
}

Bitmap Decode(const Picture& picture) {
    Bitmap pixels = picture.ReadPixels();
    pixels.MultiplyByAlpha();
    return pixels;
}

}  // namespace

TextureStore::TextureStore(PortraitMaker makePortrait)
    : makePortrait(std::move(makePortrait)),
      white(atlas.Add(Bitmap(4, 4, Pixel::From(Colors::White)))) {
    // Rows are packed without padding. With GL's usual alignment of 4, a one-byte distance field 5
    // wide would be read as if its rows were 8 bytes long.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    ProcessMemory::KeepLargeBlocksApart();
}

// The reference points into the map's entry, so it lasts until BeginFrame erases that entry;
// adding others does not move it.
const TextureRegion& TextureStore::RegionOf(const Picture* picture) {
    if (!picture) return white;
    Entry& entry = Refresh(forQuads, *picture, GL_CLAMP_TO_EDGE);
    entry.lastShown = frame;
    return entry.region;
}

GLuint TextureStore::Repeating(const Picture& picture) {
    return Refresh(forModels, picture, GL_REPEAT).region.texture;
}

const RenderTarget* TextureStore::TargetOf(const Picture& picture) const {
    const auto found = forQuads.find(&picture);
    if (found == forQuads.end() || !found->second.target) return nullptr;
    // A picture shown in frame 7 counts in frames 7 and 8, and no longer in 9. One that was only
    // uploaded ahead has no frame yet and gives null.
    const std::optional<std::int64_t> shown = found->second.lastShown;
    // The world's sprites are only met after the pictures are drawn, so they count a frame late.
    return shown && frame - *shown <= 1 ? &*found->second.target : nullptr;
}

void TextureStore::BeginFrame() {
    ++frame;
    for (Entries* entries : {&forQuads, &forModels}) {
        std::erase_if(*entries, [](const auto& pair) { return pair.second.picture.expired(); });
    }
    WorkAhead();
}

void TextureStore::WorkAhead() {
    const auto deadline = std::chrono::steady_clock::now() + WorkAheadPerFrame;
    auto& waiting = EngineLocal<PictureQueue>().waiting;
    // The time is checked between batches only, so a batch that has begun is finished even past
    // the deadline.
    while (!waiting.empty() && std::chrono::steady_clock::now() < deadline) {
        std::vector<std::shared_ptr<const Picture>> batch;
        // The batch owns its pictures until they are uploaded, because the maps hold bare
        // addresses. Pictures that died while waiting are dropped.
        for (; !waiting.empty() && batch.size() < PicturesAtOnce; waiting.pop_front()) {
            if (auto picture = waiting.front().lock()) batch.push_back(std::move(picture));
        }
        DecodeTogether(batch);
        for (const auto& picture : batch) Refresh(forQuads, *picture, GL_CLAMP_TO_EDGE);
        if (waiting.empty()) ProcessMemory::ReleaseUnused();
    }
}

void TextureStore::DecodeTogether(std::span<const std::shared_ptr<const Picture>> pictures) {
    for (const auto& picture : pictures) {
        const bool isFile = std::holds_alternative<std::filesystem::path>(picture->GetSource());
        // Slots are made before the job starts, so the map keeps its shape while workers run and
        // each writes to its own slot only.
        if (isFile && !forQuads.contains(picture.get())) decoded[picture.get()];
    }
    Job job;
    job.StartBatches(decoded.size(), 1, [this](std::size_t index) {
        auto& [picture, pixels] = *std::next(decoded.begin(), static_cast<int>(index));
        try {
            pixels = Decode(*picture);
        } catch (const Error&) {
            pixels.reset();  // The upload tries again, and reports it.
        }
    });
    job.Wait();
}

TextureStore::Entry& TextureStore::Refresh(Entries& entries, const Picture& picture, GLint wrap) {
    Entry& entry = entries[&picture];
    // A new entry passes both tests. The second also catches a new picture at a dead one's
    // address, whose revision might match.
    if (entry.revision != picture.Revision() || entry.picture.expired()) {
        entry.picture = picture.weak_from_this();
        // Noted before the upload, so a damaged file keeps its magenta until the revision changes
        // instead of being decoded and logged at every call.
        entry.revision = picture.Revision();
        Upload(entry, picture, wrap);
    }
    return entry;
}

void TextureStore::Upload(Entry& entry, const Picture& picture, GLint wrap) {
    const int width = picture.Width(), height = picture.Height();
    if (std::holds_alternative<Picture::CameraTarget>(picture.GetSource())) {
        // Emptied first, so that AnyTargetOfSize cannot pick the very target that emplace is about
        // to replace.
        entry.target.reset();
        entry.target.emplace(width, height, !IsSoftwareDriver(), AnyTargetOfSize(width, height));
        entry.region = {entry.target->Texture()};
        // The new target's framebuffer is still bound. Clearing and resolving make the picture
        // transparent, not undefined, until a camera draws it.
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
    // Repeating would run into an atlas neighbour, so models get textures of their own.
    if (wrap != GL_REPEAT && !picture.Name().empty() && Atlas::Takes(pixels)) {
        entry.region = atlas.Add(pixels);
        return;
    }
    // Counted at full size: a backdrop 1300 wide that shrinks to 650 would otherwise fall below
    // BackdropWidth and gain mipmaps.
    const int levels = LevelsFor(pixels);
    if (WastesMemory(pixels)) pixels = pixels.Shrunk(2);
    entry.region = {entry.texture.emplace(
        MakeTexture(GL_RGBA8, pixels.Width(), pixels.Height(), levels, wrap))};
    WriteMipmaps(std::move(pixels), {0, 0}, levels);
}

const RenderTarget* TextureStore::AnyTargetOfSize(int width, int height) const {
    for (const auto& [picture, entry] : forQuads) {
        const std::optional<RenderTarget>& target = entry.target;
        if (target && target->Width() == width && target->Height() == height) return &*target;
    }
    return nullptr;
}

Bitmap TextureStore::PixelsOf(const Picture& picture) {
    try {
        const auto* recipe =
            std::get_if<std::shared_ptr<const PortraitRecipe>>(&picture.GetSource());
        if (recipe) return makePortrait(**recipe);
        // Taking the slot out frees the pixels after the upload. An empty slot means that the
        // worker failed, so decoding here raises the error again for the log.
        auto ready = decoded.extract(&picture);
        return ready && ready.mapped() ? std::move(*ready.mapped()) : Decode(picture);
    } catch (const Error& failure) {
        Log::Failure("drawing", failure.what());
        return {1, 1, Pixel::From(Colors::Magenta)};
    }
}

}  // namespace engine
