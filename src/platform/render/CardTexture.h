#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Workers.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Sdl.h"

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

    /// Of the picture file at a whole path.
    CardTexture(std::shared_ptr<SDL_Renderer> backend, const std::string& path, Workers& decoders);
    /// Clear all over.
    CardTexture(std::shared_ptr<SDL_Renderer> backend, Size pixels);

    bool isSent() const { return !decoding; }
    bool isDecoded() const { return isSent() || isReady(decoding); }
    /// Waits for the picture and sends it. An error, once, when it does not decode.
    void send();
    /// Null until it is sent, and for a picture that did not decode.
    SDL_Texture* get() const { return texture.get(); }

    void paste(Bitmap patch, int left, int top);
    /// One that covers the area. It is read back from the card, so no picture is decoded twice. One that
    /// the card refuses is an error once, and is kept without a texture so that it is not asked for again.
    const GreyPatch& greyPatch(const SDL_Rect& area);

private:
    Bitmap readBack(const SDL_Rect& area);

    std::shared_ptr<SDL_Renderer> backend;
    Pending<std::shared_ptr<SDL_Surface>> decoding;
    std::shared_ptr<SDL_Texture> texture;
    std::vector<GreyPatch> greyPatches;
};

} // namespace quillmora
