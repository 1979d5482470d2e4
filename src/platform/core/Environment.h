#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Log.h"

#include <cstdint>
#include <functional>
#include <string>

namespace quillmora {

class AudioOutput;
class HostBridge;
class Renderer;

/// Seconds since the epoch.
using Timestamp = std::int64_t;

struct Device {
    /// "linux", "android" or "windows".
    std::string platform = "linux";
    /// Ends in "/".
    std::string writablePath;
    /// The version text of the applied update.
    std::string version;
    /// Design units to the inch.
    double dpi = 240;
};

/// The outside world, as the program or the test harness hands it in.
struct Environment {
    std::function<Timestamp()> wallClock;
    std::uint32_t seed = 0;
    Device device;
    /// The folder that holds the package's "src" and "res". Ends in "/".
    std::string packagePath;
    /// The window in design units.
    Size stage{640, 1136};
    /// Null when nothing is drawn.
    Renderer* renderer = nullptr;
    AudioOutput* audio = nullptr;
    HostBridge* host = nullptr;
    /// The TCP port that stands in for the one the game asks for; empty for that port itself. Port 0
    /// refuses every connection, and to a listener it is any free port.
    std::function<int(int)> routePort;
    /// Empty for the standard streams.
    std::function<void(Severity, std::string_view)> log;
};

} // namespace quillmora
