#pragma once

#include "support/TemporaryDirectory.h"

namespace quillmora {

/// Assets of a test's own, and the real baker to bake them.
class Bakery {
public:
    /// Starts with one sheet, "kit", for the folder art/kit.
    Bakery();

    /// A source is named by its path below assets/.
    void write(const std::string& source, std::string_view content) const;
    void remove(const std::string& source) const;
    /// With its SVG root element put around the content.
    void draw(const std::string& source, std::string_view content, int size = 8) const;

    [[nodiscard]] bool bake();
    /// What the last bake printed.
    const std::string& report() const { return printed; }
    /// Where the baked files lie; ends in "/".
    std::string package() const { return directory.path() + "res/"; }

private:
    TemporaryDirectory directory;
    std::string printed;
};

} // namespace quillmora
