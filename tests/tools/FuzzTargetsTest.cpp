#include "fuzz/FuzzTargets.h"

#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace quillmora {
namespace {

class FuzzTargetsTest : public testing::Test {
protected:
    TemporaryDirectory scratch;
    FuzzTargets targets{scratch.path()};
};

// A seed that is refused would leave the fuzzer at its reader's door.
TEST_F(FuzzTargetsTest, TakeTheirSeeds) {
    for (const char* target : FuzzTargets::names)
        for (const std::string& seed : targets.seedsOf(target))
            EXPECT_TRUE(targets.feed(target, seed)) << target << ": " << seed.substr(0, 60);
}

} // namespace
} // namespace quillmora
