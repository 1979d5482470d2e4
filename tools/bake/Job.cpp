/*
 * Gives a task its access to files and notes what it touched. The reading methods go through read,
 * which stamps the path in inputs, and the writing ones through save, which enters it in outputs;
 * the ledger later uses both to decide whether the task is due again. Sources, cached files and
 * package files differ in the folder put before their name.
 */
#include "bake/Job.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace quillmora::bake {

namespace fs = std::filesystem;

namespace {

/// How a fault names the source.
std::string placeOf(const std::string& source) {
    return "assets/" + source;
}

} // namespace

std::string stampOf(const std::string& path) {
    // The error code keeps a missing file from throwing; its stamp is "none", which changes once
    // the file is made.
    std::error_code missing;
    const auto time = fs::last_write_time(path, missing);
    return missing ? "none" : fmt::format("{}/{}", time.time_since_epoch().count(), fs::file_size(path));
}

bool Job::hasSource(const std::string& source) {
    const std::string path = folders.assets + source;
    // Noted whether or not the file exists, so a task that went on without it becomes due when it
    // appears.
    inputs.emplace(path, stampOf(path));
    return fs::exists(path);
}

std::string Job::readSource(const std::string& source) {
    return read(folders.assets + source);
}

Outline Job::readOutline(const std::string& source) {
    return Outline::parse(readSource(source), placeOf(source));
}

Outline Job::readTop(const std::string& source, std::string_view kind) {
    return Outline::parseTop(readSource(source), placeOf(source), kind);
}

void Job::requirePicture(const std::string& picture, const Outline& line) {
    const fs::path name = picture;
    if (name.extension() != ".png" || !hasSource(("art" / name).replace_extension(".svg")))
        line.fail(fmt::format("there is no picture '{}'", picture));
}

std::string Job::readCached(const std::string& name) {
    return read(folders.cache + name);
}

void Job::write(const std::string& name, std::string_view content) {
    save(folders.package + name, content);
}

void Job::write(const std::string& name, Outline top) {
    Outline file;
    file.children.push_back(std::move(top));
    write(name, file.write());
}

void Job::writeCached(const std::string& name, std::string_view content) {
    save(folders.cache + name, content);
}

std::string Job::read(const std::string& path) {
    // Stamped before reading, so a change made during the read shows as a different stamp at the
    // next bake. A second read keeps the first stamp, as emplace does not overwrite.
    inputs.emplace(path, stampOf(path));
    const std::ifstream file(path, std::ios::binary);
    if (!file)
        throw Error("cannot read {}", path);
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

void Job::save(const std::string& path, std::string_view content) {
    // Entered before anything is written, so a file left half done by a fault is still known as an
    // output.
    outputs.insert(path);
    fs::create_directories(folderOf(path));
    std::ofstream file(path, std::ios::binary);
    file << content;
    // Closing flushes the buffer, so the test below also catches a write that fails this late, as
    // on a full disk.
    file.close();
    if (!file)
        throw Error("cannot write {}", path);
}

std::string folderOf(const std::string& path) {
    return path.substr(0, path.rfind('/') + 1);
}

std::string assetName(const std::string& source) {
    const std::size_t start = source.find('/') + 1;
    return source.substr(start, source.rfind('.') - start);
}

} // namespace quillmora::bake
