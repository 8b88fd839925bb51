// The window's icon comes from the installed hicolor icons, read from their files, at every size
// installed; the built-in drawing stands in where none is.

#include "app/window_icon.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QTemporaryDir>
#include <QtGlobal>
#include <algorithm>

namespace {

// Solid red at 32 px, where Install writes solid blue at the sizes a test asks for. Either the
// size or the colour of the result therefore tells the two sources apart.
QIcon BuiltIn() {
    QImage drawing(32, 32, QImage::Format_ARGB32);
    drawing.fill(Qt::red);
    return QIcon(QPixmap::fromImage(drawing));
}

// Icons of these sizes installed under `data`/icons/hicolor, as the package installs them.
void Install(const QString& data, std::initializer_list<int> sizes) {
    for (const int size : sizes) {
        // The one size argument fills both %2 places, so 48 gives icons/hicolor/48x48/apps under
        // the data folder.
        const QString folder = QStringLiteral("%1/icons/hicolor/%2x%2/apps").arg(data).arg(size);
        ASSERT_TRUE(QDir().mkpath(folder));
        QImage icon(size, size, QImage::Format_ARGB32);
        icon.fill(Qt::blue);
        ASSERT_TRUE(icon.save(folder + QStringLiteral("/huevane.png")));
    }
}

// Sorted, so that the tests compare which sizes there are and not the order the icon lists them
// in.
QList<int> SidesOf(const QIcon& icon) {
    QList<int> sides;
    for (const QSize& size : icon.availableSizes()) sides << size.width();
    std::sort(sides.begin(), sides.end());
    return sides;
}

class WindowIcon : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid() && system.isValid());
        // The variables belong to the whole process, so they are set anew before each test,
        // pointing at that test's own folders.
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        qputenv("XDG_DATA_DIRS", system.path().toUtf8());
    }
    // GoogleTest makes a new fixture for each test, so these start empty and icons installed by
    // one test are gone for the next.
    QTemporaryDir home, system;
};

TEST_F(WindowIcon, EverySizeInstalledIsTheIcons) {
    Install(system.path(), {16, 48, 256});
    EXPECT_EQ(SidesOf(app::InstalledIcon(BuiltIn())), QList<int>({16, 48, 256}));
}

TEST_F(WindowIcon, TheFirstDataFolderThatHoldsItIsTheOneRead) {
    Install(home.path(), {64});
    Install(system.path(), {16, 48});
    EXPECT_EQ(SidesOf(app::InstalledIcon(BuiltIn())), QList<int>({64}));
}

TEST_F(WindowIcon, WithNoneInstalledTheBuiltInDrawingStands) {
    const QIcon icon = app::InstalledIcon(BuiltIn());
    EXPECT_EQ(SidesOf(icon), QList<int>({32}));
    EXPECT_EQ(icon.pixmap(32).toImage().pixel(0, 0), QColor(Qt::red).rgb());
}

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin while the application object is built, so this has to come
    // first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The tests make QPixmaps, which need a living QGuiApplication.
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
