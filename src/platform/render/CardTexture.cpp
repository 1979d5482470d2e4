/*
 * Keeps a picture on the graphics card from its decoding or clear start to its later patches and
 * grey copies. send makes the texture once, paste overwrites part of it, and greyPatch reads an
 * area back through drawAside, greys it and uploads it as a texture of its own. Pixels on the card
 * are premultiplied throughout, so patches are multiplied on the way in and what is read back can
 * be sent again as it is.
 */
#include "platform/render/CardTexture.h"

#include "platform/render/Canvas.h"

#include <utility>

namespace quillmora {
namespace {

std::shared_ptr<SDL_Texture> makeTexture(const std::shared_ptr<SDL_Renderer>& backend, int width, int height,
                                         SDL_TextureAccess access) {
    // The deleter holds the renderer, because destroying a renderer also destroys its textures;
    // this way it outlives them.
    auto texture = ownOrFail(
        SDL_CreateTexture(backend.get(), SDL_PIXELFORMAT_RGBA32, access, width, height),
        [backend](SDL_Texture* ended) { SDL_DestroyTexture(ended); }, "make a texture");
    SDL_SetTextureBlendMode(texture.get(), premultipliedBlend());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

/// The card may refuse the pixels as it may refuse the texture, and the same way.
void fill(SDL_Texture* texture, const SDL_Rect* area, const void* pixels, int width) {
    if (SDL_UpdateTexture(texture, area, pixels, width * 4) != 0)
        throw Error("cannot fill a texture: {}", SDL_GetError());
}

void retarget(SDL_Renderer* backend, SDL_Texture* target) {
    if (SDL_SetRenderTarget(backend, target) != 0)
        throw Error("cannot change where the graphics card draws: {}", SDL_GetError());
}

std::shared_ptr<SDL_Texture> textureOf(const std::shared_ptr<SDL_Renderer>& backend, int width, int height,
                                       const void* pixels) {
    auto texture = makeTexture(backend, width, height, SDL_TEXTUREACCESS_STATIC);
    fill(texture.get(), nullptr, pixels, width);
    return texture;
}

std::shared_ptr<SDL_Texture> textureOf(const std::shared_ptr<SDL_Renderer>& backend, const Bitmap& bitmap) {
    return textureOf(backend, bitmap.width, bitmap.height, bitmap.pixels.data());
}

} // namespace

SDL_BlendMode premultipliedBlend() {
    // The result is source + background * (1 - source alpha), for colour and alpha alike. A
    // premultiplied 128 at alpha 128 over 255 gives 128 + 127 = 255.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

CardTexture::CardTexture(std::shared_ptr<SDL_Renderer> backend, PictureDecoder::Picture picture)
    : backend(std::move(backend)), decoding(std::move(picture)) {}

CardTexture::CardTexture(std::shared_ptr<SDL_Renderer> backend, Size pixels)
    : backend(std::move(backend)), clearPixels(pixels) {}

void CardTexture::send() {
    // Emptied before the wait, so a picture that fails throws once and counts as sent from then
    // on.
    if (const auto pending = std::exchange(decoding, {})) {
        const SDL_Surface& picture = *pending->get();
        texture = textureOf(backend, picture.w, picture.h, picture.pixels);
    } else if (const auto pixels = std::exchange(clearPixels, {})) {
        // A Bitmap starts out transparent, and uploading it gives the new texture defined
        // contents.
        texture = textureOf(backend, {static_cast<int>(pixels->width), static_cast<int>(pixels->height)});
    }
}

void CardTexture::paste(Bitmap patch, int left, int top) {
    if (!texture)
        return;
    premultiply(patch.pixels);
    const SDL_Rect area{left, top, patch.width, patch.height};
    fill(get(), &area, patch.pixels.data(), patch.width);
    // The grey copies show the old pixels. References that greyPatch handed out end here, and also
    // when a later patch makes the list grow.
    greyPatches.clear();
}

const CardTexture::GreyPatch& CardTexture::greyPatch(const SDL_Rect& area) {
    for (const GreyPatch& patch : greyPatches) {
        SDL_Rect both;
        // The union equals the patch exactly when the patch already covers the area.
        SDL_UnionRect(&patch.area, &area, &both);
        if (SDL_RectEquals(&both, &patch.area))
            return patch;
    }
    // Kept before it is made, so that one the card refuses is not asked for again.
    GreyPatch& made = greyPatches.emplace_back(GreyPatch{area, nullptr});
    Bitmap bitmap = readBack(area);
    // Greying is a weighted sum, so it may work on premultiplied colours: the result is the grey
    // multiplied by the same alpha.
    for (Rgba& pixel : bitmap.pixels)
        pixel = greyed(pixel);
    made.texture = textureOf(backend, bitmap);
    return made;
}

Bitmap CardTexture::readBack(const SDL_Rect& area) {
    return drawAside(backend, area.w, area.h, [&] {
        // On a clear background the blend adds nothing to the copied pixels, and the target is as
        // large as the area, so they come back unscaled.
        SDL_SetRenderDrawColor(backend.get(), 0, 0, 0, 0);
        SDL_RenderClear(backend.get());
        SDL_RenderCopy(backend.get(), get(), &area, nullptr);
    });
}

Bitmap drawAside(const std::shared_ptr<SDL_Renderer>& backend, int width, int height,
                 const std::function<void()>& draw) {
    Bitmap picture(width, height);
    const auto target = makeTexture(backend, width, height, SDL_TEXTUREACCESS_TARGET);
    // Null stands for the window. The target is put back before a failed read throws, so later
    // drawing does not land in this texture.
    SDL_Texture* const before = SDL_GetRenderTarget(backend.get());
    retarget(backend.get(), target.get());
    draw();
    const int status = SDL_RenderReadPixels(backend.get(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                            picture.pixels.data(), width * 4);
    retarget(backend.get(), before);
    if (status != 0)
        throw Error("cannot read from the graphics card: {}", SDL_GetError());
    return picture;
}

} // namespace quillmora
