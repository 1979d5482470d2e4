#include "platform/render/PictureDecoder.h"

#include "platform/render/Sdl.h"

#include <SDL_image.h>
#include <malloc.h>

namespace quillmora {
namespace {

constexpr unsigned decoderCount = 4;

/// Left to itself the allocator keeps the room of freed pictures, which comes to some 50 MiB, and gives
/// every thread that decodes an arena of its own, which together keep some 10 MiB more.
void giveFreedMemoryBack() {
    mallopt(M_MMAP_THRESHOLD, 512 << 10);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
    mallopt(M_ARENA_MAX, 1);
}

/// Before the threads could do it all at once.
unsigned startDecoding() {
    giveFreedMemoryBack();
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    return decoderCount;
}

std::shared_ptr<SDL_Surface> decodeForCard(const std::string& path) {
    auto picture = decodePicture(path);
    premultiply({static_cast<Rgba*>(picture->pixels), static_cast<std::size_t>(picture->w) * picture->h});
    return picture;
}

} // namespace

void premultiply(std::span<Rgba> pixels) {
    for (Rgba& pixel : pixels)
        if (pixel.a != 255)
            pixel = pixel.a == 0 ? Rgba{0, 0, 0, 0} : pixel * Rgba{pixel.a, pixel.a, pixel.a};
}

// SDL frees the error message that a failed decoding leaves only on threads of its own.
PictureDecoder::PictureDecoder() : workers(startDecoding(), SDL_TLSCleanup) {}

void PictureDecoder::decodeAhead(const std::vector<std::string>& paths) {
    for (const std::string& path : paths)
        if (!ahead.contains(path))
            ahead.emplace(path, begin(path));
}

PictureDecoder::Picture PictureDecoder::decode(const std::string& path) {
    if (auto early = ahead.extract(path))
        return std::move(early.mapped());
    return begin(path);
}

PictureDecoder::Picture PictureDecoder::begin(const std::string& path) {
    return workers.begin([path] { return decodeForCard(path); });
}

} // namespace quillmora
