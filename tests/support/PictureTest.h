#pragma once

#include "platform/storage/Files.h"
#include "support/Fixture.h"

namespace quillmora {

inline void PrintTo(Rgba color, std::ostream* out) {
    *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", color.r, color.g, color.b, color.a);
}

/// A running empty scene, and files of the test's own that are found ahead of the package.
class PictureTest : public EngineTest {
protected:
    static constexpr Rgba black{0, 0, 0};
    static constexpr Rgba white{};
    static constexpr Rgba red{255, 0, 0};
    static constexpr Rgba green{0, 255, 0};
    static constexpr Rgba blue{0, 0, 255};

    PictureTest() {
        std::vector<std::string> folders = Files::pathsBelow(environment().packagePath);
        folders.insert(folders.begin(), {writablePath() + "update/", writablePath()});
        files().setSearchPaths(folders);
    }

    void addFile(const std::string& name, std::string_view content) {
        ASSERT_TRUE(writeFile(writablePath() + name, content));
    }

    /// 40 by 40: red, green above blue, white.
    std::string addQuarters(const std::string& name = "quarters.png") {
        Bitmap picture(40, 40);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                picture.at(x, y) = y < 20 ? (x < 20 ? red : green) : (x < 20 ? blue : white);
        picture.save(writablePath() + name);
        return name;
    }

    /// The rendered colours at points of the stage.
    std::vector<Rgba> colorsAt(std::initializer_list<Vector2D> points) {
        const Bitmap picture = render();
        std::vector<Rgba> colors;
        for (const Vector2D point : points)
            colors.push_back(
                picture.at(static_cast<int>(point.x), picture.height - 1 - static_cast<int>(point.y)));
        return colors;
    }

    Node& scene = runScene();
};

} // namespace quillmora
