// Started where no window can be opened, the program says why in one line and exits with
// status 1, where Qt alone would abort with a core dump; the options that choose a display are
// read even with none in the environment, and --help and --version need none.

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
    // Either trace is enough to pass a number over: with a socket or a lock file for 239 and
    // neither for 238, the result is ":238".
    while (number > 141 && (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number)) ||
                            std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock")))
        --number;
    // Built by appending: GCC 12 gives a false -Wrestrict for ":" + std::to_string(...).
    std::string display(":");
    display += std::to_string(number);
    return display;
}

// Gives a test a fresh runtime directory and nothing else: no X server and no compositor is
// started, so what the program finds depends on the environment and arguments that the test hands
// to Start.
class NoDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        // The skip returns from here, so runtimeDirectory stays empty and no directory is made.
        if (HuevaneE2eTest::programPath().empty()) GTEST_SKIP() << "built without the program";
        std::string pattern =
            (std::filesystem::temp_directory_path() / "huevane-nodisplay-XXXXXX").string();
        // mkdtemp writes the generated name over the six X's in place, so it needs a writable
        // string, and `pattern` holds the real path only after it succeeds.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        runtimeDirectory = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        // TearDown runs after a skipped or failed SetUp too, when there is no directory to remove.
        // The error_code overload does not throw, so a failed clean-up does not fail the test.
        if (!runtimeDirectory.empty()) std::filesystem::remove_all(runtimeDirectory, ignored);
    }

    std::string runtimeDirectory;
};

// What a start finds in its environment; an empty name is unset.
struct Displays {
    std::string x11;
    std::string wayland;
    std::string platform;
};

// Starts from the test's own environment and replaces what leads to a display. The private runtime
// directory matters for Wayland, whose clients look up a plain socket name there: a compositor on
// the developer's desktop is not found by accident.
support::ProcessEnvironment StartEnvironment(const std::string& runtimeDirectory,
                                             const Displays& displays) {
    auto environment = support::ProcessEnvironment::inherited();
    environment.set("XDG_RUNTIME_DIR", runtimeDirectory);
    // The first entry spells out std::pair and the braced ones take their type from it.
    for (const auto& [name, value] : {std::pair{"DISPLAY", displays.x11},
                                      {"WAYLAND_DISPLAY", displays.wayland},
                                      {"QT_QPA_PLATFORM", displays.platform}}) {
        // Unsetting, not just leaving alone, keeps a DISPLAY inherited from the desktop from
        // reaching the program in a row that names none.
        if (value.empty()) {
            environment.unset(name);
        } else {
            environment.set(name, value);
        }
    }
    return environment;
}

// Display names can reach the program in two ways, by variable through `displays` or by option
// through `arguments`. Passing {} and {"-display", ":239"} leaves all three variables unset, so
// that the option alone decides.
support::CommandResult Start(const std::string& runtimeDirectory, const Displays& displays,
                             const std::vector<std::string>& arguments) {
    std::vector<std::string> command{HuevaneE2eTest::programPath()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return support::runCommand(command, StartEnvironment(runtimeDirectory, displays));
}

TEST_F(NoDisplay, SaysWhyInOneLineAndExitsWithStatusOne) {
    struct Row {
        const char* name;
        Displays displays;
        std::vector<std::string> arguments;
        std::string said;
        bool whole;  // the line is exactly `said`, not only its start
    };
    const std::string x11 = UnservedX11Display();
    // This message is known to its end, so its rows compare the whole line; the shorter
    // `cannotOpen` below is followed by a reason that the rows using it leave unchecked.
    const std::string cannotConnect =
        "huevane: cannot open the window: could not connect to display " + x11;
    const std::string cannotOpen = "huevane: cannot open the window: ";
    const std::string noDisplay =
        "huevane: no display to open the window on: neither DISPLAY (X11) nor WAYLAND_DISPLAY "
        "(Wayland) is set; start it from a desktop session, or name the X display to open it on, "
        "as in 'huevane -display :0'";
    const Row rows[] = {
        {"no display named", {}, {}, noDisplay, true},
        {"-display with no name after it", {}, {"-display"}, noDisplay, true},
        {"an X11 display nobody serves", {x11, "", ""}, {}, cannotConnect, true},
        {"-display naming one nobody serves", {}, {"-display", x11}, cannotConnect, true},
        {"--display naming one nobody serves", {}, {"--display", x11}, cannotConnect, true},
        {"a Wayland display nobody serves", {"", "huevane-test-nobody", ""}, {}, cannotOpen, false},
        {"a platform plugin that is not there", {"", "", "no-such"}, {}, cannotOpen, false},
        {"-platform naming a missing plugin", {}, {"-platform", "no-such"}, cannotOpen, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const support::CommandResult result = Start(runtimeDirectory, row.displays, row.arguments);
        // Without a start there is no exit status or error text to judge, so the remaining rows
        // are given up as well.
        ASSERT_TRUE(result.started) << result.describe();
        EXPECT_FALSE(result.timedOut) << "the program opened a window after all";
        EXPECT_EQ(result.exitCode, 1) << "it aborted or ended some other way: " << result.errors;
        // Counting newlines also covers the rows that compare only the start of the line: a second
        // line printed by Qt after the right message would make the count 2.
        EXPECT_EQ(std::count(result.errors.begin(), result.errors.end(), '\n'), 1) << result.errors;
        if (row.whole) {
            EXPECT_EQ(result.errors, row.said + "\n");
        } else {
            // Searching backwards from position 0 can match at index 0 alone, which makes this a
            // test for a prefix; a match further on gives npos and fails.
            EXPECT_EQ(result.errors.rfind(row.said, 0), 0u) << result.errors;
        }
    }
}

// --help and --version answer on standard output and exit, without a display, whatever else the
// command line holds.
TEST_F(NoDisplay, HelpAndVersionAnswerAndExit) {
    struct Row {
        const char* name;
        std::vector<std::string> arguments;
        std::string firstLine;
    };
    const std::string version = std::string("huevane ") + HUEVANE_VERSION;
    const std::string usage = "Usage: huevane [-platform name] [-display name] [Qt options]";
    // The row with ":0" holds whether or not such a display exists, since help has to be answered
    // before any is opened. The last row has both options and expects the answer to the one given
    // first.
    const Row rows[] = {
        {"--help", {"--help"}, usage},
        {"-h", {"-h"}, usage},
        {"--help after a display", {"-display", ":0", "--help"}, usage},
        {"--version", {"--version"}, version},
        {"-v", {"-v"}, version},
        {"the first of the two", {"--version", "--help"}, version},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const support::CommandResult result = Start(runtimeDirectory, {}, row.arguments);
        ASSERT_TRUE(result.succeeded()) << result.describe();
        EXPECT_EQ(result.errors, "");
        // If the output has no newline, find gives npos and substr takes the whole text, so the
        // comparison still works.
        EXPECT_EQ(result.output.substr(0, result.output.find('\n')), row.firstLine);
        // The expected first line tells which answer the row is about. Help is checked for its two
        // display options, while the version must be the entire output, which in the last row also
        // shows that no usage text follows it.
        if (row.firstLine == usage) {
            EXPECT_NE(result.output.find("  -display name "), std::string::npos) << result.output;
            EXPECT_NE(result.output.find("  -platform name "), std::string::npos) << result.output;
        } else {
            EXPECT_EQ(result.output, version + "\n");
        }
    }
}

}  // namespace
}  // namespace e2e
