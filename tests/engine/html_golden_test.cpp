// Both HTML forms of many seeded random runs against the digests of what the builder wrote
// when its two forms were first split into writers: every byte of either form stays as it was,
// whether the characters come one by one or in runs of one colour.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "random_html_runs.h"

namespace {

TEST(HtmlGolden, EveryRandomRunWritesTheRecordedBytesInBothForms) {
    std::ifstream recorded(HUEVANE_HTML_GOLDEN);
    ASSERT_TRUE(recorded) << "no record at " << HUEVANE_HTML_GOLDEN;
    std::string fontDigest;
    std::string webDigest;
    std::uint64_t seed = 0;
    while (recorded >> fontDigest >> webDigest) {
        ++seed;
        const random_html::Run run = random_html::MakeRun(seed);
        for (const auto handing : {random_html::Handing::OneByOne, random_html::Handing::InRuns}) {
            const char* how = handing == random_html::Handing::OneByOne ? "one by one" : "in runs";
            char digests[2][9];
            std::snprintf(
                digests[0], sizeof digests[0], "%08x",
                random_html::Digest(random_html::Build(run, engine::HtmlForm::Font, handing)));
            std::snprintf(
                digests[1], sizeof digests[1], "%08x",
                random_html::Digest(random_html::Build(run, engine::HtmlForm::Web, handing)));
            EXPECT_EQ(digests[0], fontDigest) << "font form of run " << seed << ", " << how;
            EXPECT_EQ(digests[1], webDigest) << "web form of run " << seed << ", " << how;
        }
    }
    EXPECT_GE(seed, 1000u) << "the record is cut short";
}

}  // namespace
