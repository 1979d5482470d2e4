/*
 * Tells whether a nickname is forbidden by searching a word list from front to back; the list is
 * read on first use and kept until load() reads it again.
 */
#include "game/const/DirtyWord.h"

#include "game/const/Loaded.h"
#include "platform/storage/DataModule.h"

#include <algorithm>

namespace quillmora::DirtyWord {

namespace {

std::vector<std::string> readWords() {
    return readDataModule("game.data.DirtyWord", [](const DataValue& module) { return module.texts(); });
}

} // namespace

bool isDirtyWord(std::string_view word) {
    const auto& words = Loaded<readWords>::get();
    return std::ranges::find(words, word) != words.end();
}

void load() {
    Loaded<readWords>::reload();
}

} // namespace quillmora::DirtyWord
