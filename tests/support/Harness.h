#pragma once

#include "platform/core/Engine.h"
#include "platform/render/Texture.h"
#include "platform/scene/Node.h"
#include "support/RecordingAudio.h"
#include "support/RecordingHost.h"
#include "support/TemporaryDirectory.h"

#include <optional>

namespace quillmora {

struct HarnessOptions {
    std::uint32_t seed = 1;
    /// Of the window, in design units.
    double width = 640;
    std::string platform = "linux";
    /// A Monday, at noon in Greenwich.
    Timestamp startTime = 1'750'075'200;
};

/// The game's world for tests and tools: an engine on a temporary folder, with a clock that moves
/// only as frames are stepped.
class Harness {
public:
    explicit Harness(HarnessOptions options = {});
    virtual ~Harness();

    /// Ends the engine as quitting does and builds another on the same folder.
    void restartEngine();
    /// The same, with other options.
    void restartEngine(HarnessOptions newOptions);

    /// Runs a scene, by default an empty one, and gives it back.
    Node& runScene(std::unique_ptr<Node> scene = std::make_unique<Node>());

    virtual void step(int frames = 1);
    void run(double seconds);
    /// Steps until the condition holds; false when it does not within that much game time.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, double seconds = 30);
    /// Moves the wall clock without stepping.
    void skipTime(Timestamp seconds) { skipped += seconds; }

    /// Sends a touch down the real input path, then steps one frame.
    virtual void touch(TouchPhase phase, Vector2D point);
    /// Presses and releases, then waits for a button to spring back and act.
    void tap(Vector2D point);
    /// Taps the middle of the node; whatever lies on top there gets the touch.
    void tap(const Node& node) { tap(node.worldBounds().center()); }
    void drag(Vector2D from, Vector2D to, int frames = 10);
    /// Types into the edit box that has the keyboard: "\b" is backspace and "\n" return.
    void type(std::string_view text);

    /// The stage as it would be shown now, at so many pixels to a design unit. Drawing is off until
    /// the first call.
    Bitmap render(double pixelScale = 1);
    void screenshot(const std::string& path) { render().save(path); }

    RecordingAudio& speaker() { return recordingAudio; }
    RecordingHost& host() { return recordingHost; }
    /// Sends the game's connections for a port to a test's own server. Every other port refuses.
    void routePort(int asked, int actual) { routes[asked] = actual; }

    const std::string& writablePath() const { return directory.path(); }
    /// Every line logged so far.
    const std::vector<std::string>& logLines() const { return lines; }
    /// The errors logged since the last call. Any left at the end fail the test or the tool.
    std::vector<std::string> takeErrors();

protected:
    /// A restart that calls back while no engine exists.
    void restartEngineAfter(const Callback& inBetween);

private:
    void buildEngine();

    HarnessOptions options;
    TemporaryDirectory directory;
    std::int64_t frameCount = 0;
    Timestamp skipped = 0;
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    RecordingAudio recordingAudio;
    RecordingHost recordingHost;
    std::map<int, int> routes;
    std::unique_ptr<Renderer> renderer;
    /// Last, so that it ends before all that it was handed.
    std::optional<Engine> engine;
};

} // namespace quillmora
