#pragma once

namespace quillmora {

// A table is read when it is first asked for. These two read theirs at once, so that a fault shows
// at start-up.

/// The texts and tables that always come from the package.
void loadPackageTables();

/// The constant tables that an update may replace; call it when the update is over.
void loadUpdatableTables();

} // namespace quillmora
