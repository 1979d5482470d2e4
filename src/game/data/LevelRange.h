#pragma once

namespace quillmora {

/// From the level id `a` to `b`; each table says whether `b` is included.
struct LevelRange {
    int a = 0;
    int b = 0;
};

} // namespace quillmora
