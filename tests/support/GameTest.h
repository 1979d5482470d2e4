#pragma once

#include "game/manager/SharedManager.h"
#include "support/Fixture.h"
#include "support/GameHarness.h"

namespace quillmora {

/// A test of the started game, on a new player's save and a blank scene, without tutorials.
class GameTest : public Fixture<GameHarness> {
protected:
    explicit GameTest(HarnessOptions options = {}) : Fixture(std::move(options)) {
        showTutorials(false);
        enterBlankScene();
    }

    template <class Value>
    static Value& saved(SaveEntry<Value> entry) {
        return sharedManager().readData(entry);
    }
    template <class Value>
    static void save(SaveEntry<Value> entry, const std::type_identity_t<Value>& value) {
        sharedManager().saveData(entry, value);
    }
};

} // namespace quillmora
