// Started where no window can be opened, the program says why in one line and exits with
// status 1, where Qt alone would abort with a core dump.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e_fixture.h"
#include "support/process_environment.h"
#include "support/run_command.h"

namespace e2e {
namespace {

// An X11 display that no server on this machine serves, above the numbers the sessions take.
std::string UnservedX11Display() {
    int number = 239;
    while (number > 141 && (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number)) ||
                            std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock")))
        --number;
    // Built by appending: GCC 12 gives a false -Wrestrict for ":" + std::to_string(...).
    std::string display(":");
    display += std::to_string(number);
    return display;
}

class NoDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        if (HuevaneE2eTest::programPath().empty()) GTEST_SKIP() << "built without the program";
        std::string pattern =
            (std::filesystem::temp_directory_path() / "huevane-nodisplay-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        runtimeDirectory = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        if (!runtimeDirectory.empty()) std::filesystem::remove_all(runtimeDirectory, ignored);
    }

    std::string runtimeDirectory;
};

TEST_F(NoDisplay, SaysWhyInOneLineAndExitsWithStatusOne) {
    struct Row {
        const char* name;
        std::string display;
        std::string waylandDisplay;
        std::string platform;
        std::string said;
    };
    const std::string x11Display = UnservedX11Display();
    const Row rows[] = {
        {"no display named", "", "", "", "huevane: no display to open the window on"},
        {"an X11 display nobody serves", x11Display, "", "",
         "huevane: cannot open the window: could not connect to display " + x11Display},
        {"a Wayland display nobody serves", "", "huevane-test-nobody", "",
         "huevane: cannot open the window: "},
        {"a platform plugin that is not there", "", "", "no-such-platform",
         "huevane: cannot open the window: "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto environment = support::ProcessEnvironment::inherited();
        environment.set("XDG_RUNTIME_DIR", runtimeDirectory);
        for (const auto& [name, value] : {std::pair{"DISPLAY", row.display},
                                          {"WAYLAND_DISPLAY", row.waylandDisplay},
                                          {"QT_QPA_PLATFORM", row.platform}}) {
            if (value.empty()) {
                environment.unset(name);
            } else {
                environment.set(name, value);
            }
        }
        const support::CommandResult result =
            support::runCommand({HuevaneE2eTest::programPath()}, environment);
        ASSERT_TRUE(result.started) << result.describe();
        EXPECT_FALSE(result.timedOut) << "the program opened a window after all";
        EXPECT_EQ(result.exitCode, 1) << "it aborted or ended some other way: " << result.errors;
        EXPECT_EQ(std::count(result.errors.begin(), result.errors.end(), '\n'), 1) << result.errors;
        EXPECT_EQ(result.errors.rfind(row.said, 0), 0u) << result.errors;
    }
}

}  // namespace
}  // namespace e2e
