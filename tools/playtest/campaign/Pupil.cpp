#include "playtest/campaign/Pupil.h"

namespace quillmora {

bool followTutorial(GameHarness&) {
    return false;
}

} // namespace quillmora
