#include "platform/render/PictureDecoder.h"

#include "platform/render/Sdl.h"

#include <SDL_image.h>
#include <malloc.h>

#include <utility>

namespace quillmora {
namespace {

constexpr unsigned decoderCount = 4;
/// Each block this large or larger has pages of its own, which go back to the system when it is freed.
constexpr int ownPagesFrom = 512 << 10;
/// Above the largest sheet.
constexpr int ownPagesFromAtStart = 64 << 20;

/// Left to itself the allocator keeps the room of freed pictures, which comes to some 50 MiB, and gives
/// every thread that decodes an arena of its own, which together keep some 10 MiB more.
void giveFreedMemoryBack() {
    mallopt(M_MMAP_THRESHOLD, ownPagesFrom);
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

// Writing to a page for the first time costs more than the copying, and a software graphics driver clears
// every texture that it makes. So while the first screen's sheets come in, large blocks come from the
// shared heap: a sheet's pixels, freed once they are on the card, leave pages that are written already for
// the driver's copy of the next one. Once those sheets are in, large blocks get pages of their own again.
void PictureDecoder::decodeAhead(const std::vector<std::string>& paths) {
    mallopt(M_MMAP_THRESHOLD, ownPagesFromAtStart);
    for (const std::string& path : paths)
        if (!ahead.contains(path))
            ahead.emplace(path, begin(path));
}

PictureDecoder::Picture PictureDecoder::decode(const std::string& path) {
    if (auto early = ahead.extract(path))
        return std::move(early.mapped());
    return begin(path);
}

void PictureDecoder::forgetAhead() {
    ahead.clear();
    givesBackWhenSent = true;
}

// The driver's copies of the sheets stay, and the allocator would keep the room between them, which comes to
// nearly 40 MiB, until a change of scene gave it back.
void PictureDecoder::allSent() {
    if (!std::exchange(givesBackWhenSent, false))
        return;
    mallopt(M_MMAP_THRESHOLD, ownPagesFrom);
    malloc_trim(0);
}

PictureDecoder::Picture PictureDecoder::begin(const std::string& path) {
    return workers.begin([path] { return decodeForCard(path); });
}

} // namespace quillmora
