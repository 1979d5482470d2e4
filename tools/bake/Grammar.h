#pragma once

#include "platform/core/Outline.h"

namespace quillmora::bake {

/// Fails unless each attribute of the line is one of the words in `allowed`, with a value of the
/// right form.
void checkAttributes(const Outline& line, std::string_view allowed);

/// The same for a line that has no lines below it.
void checkLeaf(const Outline& line, std::string_view allowed);

/// A `movement` or a `timeline`, with its tracks, keys and events.
void checkTimeline(const Outline& line);

[[noreturn]] void failUnknownKind(const Outline& line);

} // namespace quillmora::bake
