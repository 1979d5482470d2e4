#pragma once

#include <string_view>

namespace quillmora::ItemIndex {

/// A constant that stands for a goods id of the module game.data.ItemIndexData.
struct Key {
    std::string_view name;

    operator int() const;
};

inline constexpr Key Diamond{"Diamond"};
inline constexpr Key Interchange{"Interchange"};
inline constexpr Key Eliminate{"Eliminate"};
inline constexpr Key Brush{"Brush"};
inline constexpr Key Bomb{"Bomb"};
inline constexpr Key Relive_ID{"Relive_ID"};

void load();

} // namespace quillmora::ItemIndex
