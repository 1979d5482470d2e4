#pragma once

#include "platform/core/Geometry.h"
#include "platform/render/Bitmap.h"
#include "platform/render/PictureDecoder.h"
#include "platform/render/Sdl.h"

#include <optional>

namespace quillmora {

/// One blend mode serves all drawing: every colour on the card is multiplied by its alpha, so that
/// filtering takes no colour from transparent neighbours.
SDL_BlendMode premultipliedBlend();

/// The picture that `draw` makes, out of the window's sight.
Bitmap drawAside(const std::shared_ptr<SDL_Renderer>& backend, int width, int height,
                 const std::function<void()>& draw);

/// A texture's copy on the graphics card, or on its way there.
class CardTexture {
public:
    /// Part of the texture in grey, as a texture of its own.
    struct GreyPatch {
        SDL_Rect area;
        /// Null where the card refused it.
        std::shared_ptr<SDL_Texture> texture;
    };

    /// Of a picture that is being decoded.
    CardTexture(std::shared_ptr<SDL_Renderer> backend, PictureDecoder::Picture picture);
    /// Clear all over, and made on the card when it is sent.
    CardTexture(std::shared_ptr<SDL_Renderer> backend, Size pixels);

    bool isSent() const { return !decoding && !clearPixels; }
    bool isDecoded() const { return !decoding || isReady(decoding); }
    /// Waits for the picture and sends it. An error, once, when it does not decode or the card refuses it.
    void send();
    /// Null until it is sent, and for a picture that did not decode or that the card refused.
    SDL_Texture* get() const { return texture.get(); }

    /// Nothing on a texture that the card refused, where the pixels could never show.
    void paste(Bitmap patch, int left, int top);
    /// One that covers the area. It is read back from the card, so no picture is decoded twice. One that
    /// the card refuses is an error once, and is kept without a texture so that it is not asked for again.
    const GreyPatch& greyPatch(const SDL_Rect& area);

private:
    Bitmap readBack(const SDL_Rect& area);

    std::shared_ptr<SDL_Renderer> backend;
    PictureDecoder::Picture decoding;
    /// Of a clear texture that is not sent yet.
    std::optional<Size> clearPixels;
    std::shared_ptr<SDL_Texture> texture;
    std::vector<GreyPatch> greyPatches;
};

} // namespace quillmora
