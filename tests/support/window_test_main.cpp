// A window test program's main(): the tests, then the process's one window system taken
// down once every test is done, as the program's own run ends.
#include <gtest/gtest.h>

#include "controls_testing/user.h"

namespace {

class WindowSystem : public ::testing::Environment {
public:
    void TearDown() override { velkoran::seam::ShutDownWindowSystem(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new WindowSystem);
    return RUN_ALL_TESTS();
}
