/*
 * Keeps textures by file name and sheet frames by frame name, and answers a name from the sheets
 * before it tries a file. Every frame handed out shares ownership of its texture, so forgetting an
 * entry here never takes a picture from a sprite that shows it. Loading comes before storing
 * throughout, so a failed load leaves no entry and the next request tries again.
 */
#include "platform/render/TextureCache.h"

#include "platform/core/Engine.h"
#include "platform/core/Outline.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/storage/Files.h"

#include <malloc.h>

namespace quillmora {
namespace {

std::vector<SpriteFrame> readSheetIndex(const std::string& path) {
    const Outline sheet = Outline::parseTop(readFile(path), path, "sheet");
    const Vector2D pixels = sheet.pair("size");
    const double density = sheet.number("density", 1);
    if (pixels.x <= 0 || pixels.y <= 0 || density <= 0)
        sheet.fail("a sheet needs a size and a density above 0");

    std::vector<SpriteFrame> frames;
    for (const Outline& line : sheet.children) {
        const std::vector<std::string> rect = line.list("rect");
        if (rect.size() != 4)
            line.fail("a frame needs rect=x,y,width,height");
        const Vector2D corner{line.toNumber(rect[0]), line.toNumber(rect[1])};
        const Vector2D extent{line.toNumber(rect[2]), line.toNumber(rect[3])};
        // A sheet of 1024x512 with density 2 turns rect=256,128,64,32 into an area at (0.25, 0.25)
        // with the extent (0.0625, 0.0625), and a size of 32x16. The texture is filled in by
        // `addSpriteFrames`.
        frames.push_back(
            {.name = line.name,
             .area = {{corner.x / pixels.x, corner.y / pixels.y}, {extent.x / pixels.x, extent.y / pixels.y}},
             .size = {extent.x / density, extent.y / density}});
    }
    return frames;
}

std::shared_ptr<Texture> readTexture(const std::string& path) {
    auto texture = std::make_shared<Texture>(path);
    // Without a renderer only the size has been read.
    Renderer* renderer = environment().renderer;
    if (renderer && path.starts_with(environment().packagePath))
        renderer->uploadSoon(*texture);
    // An updated picture must show its damage now, while the package's can still take its place.
    else if (renderer)
        renderer->upload(*texture);
    return texture;
}

} // namespace

void TextureCache::addSpriteFrames(const std::string& indexFile, const std::string& pictureFile) {
    if (sheets.contains(indexFile))
        return;
    std::vector<SpriteFrame> sheetFrames = files().load(indexFile, readSheetIndex);
    const std::shared_ptr<Texture> sheet = texture(pictureFile);
    // Only now does the sheet count as loaded: had either file thrown above, `hasSpriteFrames`
    // would still say no.
    std::vector<std::string>& names = sheets[indexFile];
    for (SpriteFrame& added : sheetFrames) {
        added.texture = sheet;
        // The name is copied into the sheet's list before the frame is moved. All sheets share one
        // map of frames, so a later frame replaces an earlier one of the same name.
        frames[names.emplace_back(added.name)] = std::move(added);
    }
}

void TextureCache::removeSpriteFrames(const std::string& indexFile) {
    // A sheet that is not loaded gives an empty handle, and nothing happens. The texture stays in
    // `textures` until it is unused or forgotten.
    if (const auto sheet = sheets.extract(indexFile))
        for (const std::string& name : sheet.mapped())
            frames.erase(name);
}

void TextureCache::forgetSpriteFrames(const std::string& indexFile, const std::string& pictureFile) {
    removeSpriteFrames(indexFile);
    if (const auto found = textures.find(pictureFile); found != textures.end())
        textures.erase(found);
}

SpriteFrame TextureCache::frame(std::string_view name) {
    if (name.empty())
        return {};
    // A loaded sheet's frame hides a file of the same name.
    if (const auto found = frames.find(name); found != frames.end())
        return found->second;
    SpriteFrame whole{.name = std::string(name)};
    try {
        whole.texture = texture(name);
        // A file has no density, so one pixel counts as one design unit.
        whole.size = whole.texture->getSize();
    } catch (const Error& error) {
        // The frame keeps its name but has no texture, so it draws nothing.
        logError("no picture {}: {}", name, error.what());
    }
    return whole;
}

bool TextureCache::hasPicture(std::string_view name) const {
    return frames.contains(name) || textures.contains(name) || (!name.empty() && files().exists(name));
}

void TextureCache::removeUnusedTextures() {
    // A count of 1 is the cache's own hold. The frames of a loaded sheet hold its texture as well,
    // which is why sheets stay.
    std::erase_if(textures, [](const auto& entry) { return entry.second.use_count() == 1; });
    // A software graphics driver keeps its textures in the heap, where the allocator would hold on to
    // the freed room between the pictures that stay.
    malloc_trim(0);
}

std::shared_ptr<Texture> TextureCache::texture(std::string_view file) {
    auto found = textures.find(file);
    // The key is the name as asked for, not the path where it was found, so a change of search
    // paths has no effect on a texture already held.
    if (found == textures.end())
        found = textures.emplace(file, files().load(file, readTexture)).first;
    return found->second;
}

TextureCache& textureCache() {
    return service<TextureCache>();
}

} // namespace quillmora
