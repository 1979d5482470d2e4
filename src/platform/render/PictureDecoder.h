#pragma once

#include "platform/core/Rgba.h"
#include "platform/core/Workers.h"

#include <map>
#include <span>
#include <string>
#include <vector>

struct SDL_Surface;

namespace quillmora {

/// As the graphics card takes colours: each multiplied by its alpha.
void premultiply(std::span<Rgba> pixels);

/// Decodes picture files for the graphics card, on threads of its own. It needs no window, so the first
/// screen's pictures can be decoded while the window opens.
class PictureDecoder {
public:
    using Picture = Pending<std::shared_ptr<SDL_Surface>>;

    PictureDecoder();

    /// Begins on pictures that will be wanted soon, by their whole paths.
    void decodeAhead(const std::vector<std::string>& paths);
    /// The picture at a whole path, with its colours multiplied by its alpha. One that was decoded ahead
    /// is handed over, once; after that the file is read again.
    Picture decode(const std::string& path);
    /// Drops what was decoded ahead and never asked for, as when an update has put another file first. Call
    /// it once those pictures that are wanted have been asked for.
    void forgetAhead();
    /// The renderer's word that all it was handed is on the card. The first time after `forgetAhead`, large
    /// blocks get pages of their own again, and the room that the decoded pixels left goes back to the
    /// system.
    void allSent();
    /// Those decoded ahead that nobody has asked for yet.
    std::size_t countAhead() const { return ahead.size(); }

private:
    Picture begin(const std::string& path);

    Workers workers;
    std::map<std::string, Picture> ahead;
    bool givesBackWhenSent = false;
};

} // namespace quillmora
