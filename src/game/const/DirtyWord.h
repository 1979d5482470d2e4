#pragma once

#include <string_view>

namespace quillmora::DirtyWord {

/// Whether the whole word, with its case and width, is one that a nickname may not be.
bool isDirtyWord(std::string_view word);

void load();

} // namespace quillmora::DirtyWord
