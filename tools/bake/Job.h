#pragma once

#include "platform/core/Outline.h"

#include <functional>
#include <map>
#include <set>

namespace quillmora::bake {

/// Whole paths, each ending in "/".
struct Folders {
    std::string assets;
    std::string package;
    /// For what only the baker reads again.
    std::string cache;
};

/// Changes whenever the file is written, made or removed.
std::string stampOf(const std::string& path);

/// One piece of baking. It touches files only through here, so the next bake knows what it depends
/// on and what it has made.
class Job {
public:
    explicit Job(const Folders& folders) : folders(folders) {}

    // A source is named by its path below assets/.

    bool hasSource(const std::string& source);
    std::string readSource(const std::string& source);
    Outline readOutline(const std::string& source);
    /// The one top line of a source that holds one thing, as `Outline::parseTop` reads it.
    Outline readTop(const std::string& source, std::string_view kind = {});
    /// Fails at the line unless a picture such as "weapon/aura.png" has a source.
    void requirePicture(const std::string& picture, const Outline& line);
    std::string readCached(const std::string& name);

    void write(const std::string& name, std::string_view content);
    /// A file with this one top line.
    void write(const std::string& name, Outline top);
    void writeCached(const std::string& name, std::string_view content);

    /// Stamps by whole path.
    std::map<std::string, std::string> inputs;
    std::set<std::string> outputs;

private:
    std::string read(const std::string& path);
    void save(const std::string& path, std::string_view content);

    const Folders& folders;
};

/// A job that is wanted, whether or not it needs doing again.
struct Task {
    /// Unique, and the same from one bake to the next.
    std::string name;
    std::function<void(Job&)> run;
    /// What the result depends on besides the contents of files, such as which files there are.
    std::string recipe;
};

/// "art/ui/" for "art/ui/icon.svg".
std::string folderOf(const std::string& path);
/// "ui/icon" for "art/ui/icon.svg".
std::string assetName(const std::string& source);

} // namespace quillmora::bake
