#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QStringList>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/font_conversion.h"
#include "platform/qt_services.h"

namespace platform_test {
namespace {

// Qt tells the foundries of a family apart by a tag after the name; other programs know the
// family by its name alone.
TEST(ScreenFonts, FamiliesAreListedOnceByTheirPlainNames) {
    struct Case {
        const char* name;
        QStringList families;
        std::vector<std::string> plain;
    };
    // A tag counts only at the end of a name, so "Odd [Name] Sans" stays whole. Names that become
    // equal keep the first one's place: "Z003 [urw]", "A", "Z003 [UKWN]" gives "Z003", "A".
    const Case cases[] = {
        {"one foundry", {"DejaVu Sans", "Liberation Serif"}, {"DejaVu Sans", "Liberation Serif"}},
        {"two foundries of one family",
         {"C059 [UKWN]", "C059 [urw]", "DejaVu Sans"},
         {"C059", "DejaVu Sans"}},
        {"a foundry tag with a space",
         {"Nimbus Sans [urw]", "Nimbus Sans [URW ]"},
         {"Nimbus Sans"}},
        {"the first place of a family is kept", {"Z003 [urw]", "A", "Z003 [UKWN]"}, {"Z003", "A"}},
        {"brackets inside a name", {"Odd [Name] Sans"}, {"Odd [Name] Sans"}},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::PlainFamilies(c.families), c.plain) << c.name;
}

// With only DejaVu fonts installed the dialog face fell back to DejaVu Sans, wider than the
// captions were laid out for: "Hex to Clipboar". A face of Arial's widths is taken where there is
// one, else the nearest face in which the widest caption fits.
TEST(ScreenFonts, TheDialogFaceIsOneInWhichTheCaptionsFit) {
    struct Case {
        const char* name;
        QStringList installed;
        const char* chosen;
    };
    const Case cases[] = {
        {"Liberation Sans", {"DejaVu Sans", "Liberation Sans", "Nimbus Sans"}, "Liberation Sans"},
        {"another face of Arial's widths, listed by foundry",
         {"DejaVu Sans", "Nimbus Sans [urw]"},
         "Nimbus Sans"},
        {"a narrow face that fits",
         {"DejaVu Sans", "Nimbus Sans Narrow", "C059"},
         "Nimbus Sans Narrow"},
        {"only DejaVu: the narrowest",
         {"DejaVu Serif", "DejaVu Sans", "DejaVu Sans Mono"},
         "DejaVu Sans"},
    };
    // The faces measured are those of fonts-dejavu-core and fonts-urw-base35.
    for (const Case& c : cases) {
        EXPECT_EQ(platform::ChooseDialogFace(c.installed).toStdString(), c.chosen) << c.name;
    }
}

TEST(ScreenFonts, TheScreenListsEachInstalledFamilyOnceAsTheFontsKnowIt) {
    const std::vector<std::string> names = platform::QtScreen().fontNames();
    ASSERT_FALSE(names.empty());
    // A set drops duplicates, so equal sizes mean that no name repeats.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    for (const std::string& name : names) {
        EXPECT_FALSE(name.ends_with("]")) << name;
        // A name cut short must still be one that Qt can find a font by.
        EXPECT_TRUE(QFontDatabase::hasFamily(QString::fromStdString(name))) << name;
    }
    // Holds only where Liberation Sans is installed.
    EXPECT_NE(std::find(names.begin(), names.end(), "Liberation Sans"), names.end());
}

}  // namespace
}  // namespace platform_test
