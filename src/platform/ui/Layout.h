#pragma once

#include "platform/scene/Node.h"

namespace quillmora {

/// Builds the nodes of a baked layout such as "PowerDialog.csb". A missing or faulty file is an error.
/// An updated copy that is faulty, or that lacks a named child of the package's copy, is logged and the
/// package's copy used.
std::unique_ptr<Node> loadLayout(const std::string& file);

/// The same, but the root's common attributes and its children go to a node that exists.
void loadLayoutInto(Node& root, const std::string& file);

/// Plays the layout's timeline, if it has one, on the nodes that were built from it. Where they stand
/// now is their pose at rest.
ActionHandle playTimeline(Node& root, const std::string& file, bool loop = false);

} // namespace quillmora
