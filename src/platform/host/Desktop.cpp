/*
 * Gathers the environment for a desktop run from environment variables, the system clock and the
 * program's own location. A malformed window size, an unknown device or the lack of a folder for
 * saves throws at once. The screen's shape decides only the stage's width, as its height is fixed.
 */
#include "platform/host/Desktop.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"

#include <ctime>
#include <filesystem>
#include <random>

namespace quillmora {
namespace {

constexpr Size designSize{852, 1136};
constexpr double narrowestStage = 640;

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string platformName() {
    const std::string name = variable("QUILLMORA_DEVICE");
    if (!name.empty() && name != "linux" && name != "android" && name != "windows")
        throw Error("QUILLMORA_DEVICE is linux, android or windows, not '{}'", name);
    return name.empty() ? "linux" : name;
}

std::string writableFolder() {
    std::filesystem::path base = variable("XDG_DATA_HOME");
    // A relative path is passed over, and so is an unset one, which reads as empty. HOME is then
    // tried, and if that is unset too the path stays relative and is refused below.
    if (!base.is_absolute())
        base = std::filesystem::path(variable("HOME")) / ".local/share";
    if (!base.is_absolute())
        throw Error("there is nowhere to save: neither XDG_DATA_HOME nor HOME names a folder");
    // The closing slash matters, since file names are appended to this folder as plain text.
    return base / "quillmora/";
}

} // namespace

Size screenShape() {
    const std::string shape = variable("QUILLMORA_WINDOW");
    if (shape.empty())
        return designSize;
    const std::vector<std::string> sides = split(shape, "x");
    // A wrong count of sides, a side that is no number and one too large all become 0, so the
    // single test below refuses them together.
    const int width = sides.size() == 2 ? wholeNumberIn(sides[0]).value_or(0) : 0;
    const int height = sides.size() == 2 ? wholeNumberIn(sides[1]).value_or(0) : 0;
    if (width <= 0 || height <= 0)
        throw Error("QUILLMORA_WINDOW is a size such as 640x1136, not '{}'", shape);
    return {width, height};
}

Size stageFor(Size screen) {
    // The width that keeps the screen's proportions at the design's height, held within limits. A
    // 1920x1080 screen would need 2020 and gets 852, a 750x1334 one would need 639 and gets 640.
    const double width = std::round(designSize.height * screen.width / screen.height);
    return {std::clamp(width, narrowestStage, designSize.width), designSize.height};
}

Environment desktopEnvironment() {
    return {
        .wallClock = [] { return static_cast<Timestamp>(std::time(nullptr)); },
        .seed = std::random_device()(),
        .device = {.platform = platformName(), .writablePath = writableFolder()},
        .packagePath = packageBesideProgram(),
        .stage = stageFor(screenShape()),
    };
}

std::string packageBesideProgram() {
    // The link names the running program, so the working directory does not matter.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "package/";
}

} // namespace quillmora
