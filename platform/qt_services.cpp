#include "platform/qt_services.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>
#include <vector>

#include "platform/control.h"
#include "platform/font_conversion.h"

namespace platform {

int QtMessageBox::show(const std::string& text, int type, const std::string& title) {
    QMessageBox box(type == kOkCancelStop ? QMessageBox::Critical : QMessageBox::NoIcon,
                    QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::Ok | QMessageBox::Cancel, QApplication::activeWindow());
    return box.exec() == QMessageBox::Ok ? kOk : kCancel;
}

// Qt keeps a placeholder screen while no real one is connected: there is always a primary screen.
int QtScreen::width() const { return QGuiApplication::primaryScreen()->geometry().width(); }

int QtScreen::height() const { return QGuiApplication::primaryScreen()->geometry().height(); }

// Asking the font database whether a family exists costs a font match each time, and the face
// list reads the names at start-up and again whenever a face is chosen: they are made once.
void QtScreen::pickFromScreen(const Control& from, std::function<void(ScreenPick)> done) {
    picker_.start(from.widget()->window(), std::move(done));
}

std::vector<std::string> QtScreen::fontNames() const {
    if (!fontNames_) fontNames_ = ScreenFamilies();
    return *fontNames_;
}

std::vector<std::string> QtScreen::ScreenFamilies() {
    QStringList families;
    for (const QString& family : QFontDatabase::families()) {
        if (!QFontDatabase::isPrivateFamily(family)) families.push_back(family);
    }
    std::vector<std::string> names = PlainFamilies(families);
    // Qt lists its stand-ins for the generic families too, but knows them as no family of their
    // own where no font is installed under those names. Only they are checked: each check costs
    // a font match, and all of them would hold the window's start-up for milliseconds.
    std::erase_if(names, [](const std::string& name) {
        const bool generic = name == "Serif" || name == "Sans Serif" || name == "Monospace";
        return generic && !QFontDatabase::hasFamily(QString::fromStdString(name));
    });
    return names;
}

QtPointer::~QtPointer() { setPointer(Pointer::Default); }

void QtPointer::setPointer(Pointer pointer) {
    if (pointer == Pointer::Hourglass) {
        if (overrides_ == 0) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        overrides_ = 1;
        return;
    }
    while (overrides_ > 0) {
        QGuiApplication::restoreOverrideCursor();
        --overrides_;
    }
}

void QtEventPump::processPendingEvents() { QCoreApplication::processEvents(); }

}  // namespace platform
