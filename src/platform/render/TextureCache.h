#pragma once

#include "platform/render/SpriteFrame.h"

#include <map>
#include <string_view>
#include <vector>

namespace quillmora {

/// Finds pictures by name. With a renderer a texture is decoded in the background as it is loaded, so loading
/// early saves a stutter later; without one nothing is decoded.
class TextureCache {
public:
    /// Loads a sheet, unless it is loaded. A missing or damaged one is an error.
    void addSpriteFrames(const std::string& indexFile, const std::string& pictureFile);
    /// Forgets the sheet's names. Sprites that show its frames go on doing so.
    void removeSpriteFrames(const std::string& indexFile);
    bool hasSpriteFrames(const std::string& indexFile) const { return sheets.contains(indexFile); }
    /// Forgets the sheet, picture included, so that it is read again from wherever the search paths
    /// find it now.
    void forgetSpriteFrames(const std::string& indexFile, const std::string& pictureFile);

    /// A frame of a loaded sheet, or else a file. A missing picture is logged as an error and gives an
    /// empty frame, as an empty name does without the error.
    SpriteFrame frame(std::string_view name);
    bool hasPicture(std::string_view name) const;

    /// Drops every picture file that nothing shows, and gives the memory that is free back to the system.
    /// Loaded sheets stay.
    void removeUnusedTextures();
    int textureCount() const { return static_cast<int>(textures.size()); }

private:
    std::shared_ptr<Texture> texture(std::string_view file);

    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
    std::map<std::string, SpriteFrame, std::less<>> frames;
    /// The names of each loaded sheet's frames, by its index file.
    std::map<std::string, std::vector<std::string>> sheets;
};

TextureCache& textureCache();

} // namespace quillmora
