#pragma once

#include "support/Harness.h"

#include <gtest/gtest.h>

namespace quillmora {

/// A test with a harness's operations at hand. It fails on any logged error that it did not take.
template <class World>
class Fixture : public testing::Test, public World {
protected:
    explicit Fixture(HarnessOptions options = {}) : World(std::move(options)) {}

    void TearDown() override {
        for (const std::string& error : this->takeErrors())
            ADD_FAILURE() << "logged: " << error;
    }
};

/// For tests of the platform and the data, which need an engine but no game.
using EngineTest = Fixture<Harness>;

} // namespace quillmora
