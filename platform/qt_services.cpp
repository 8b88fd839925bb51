#include "platform/qt_services.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>

#include "platform/fonts.h"

namespace platform {

int QtMessageBox::show(const std::string& text, int type, const std::string& title) {
    QMessageBox box(type == kOkCancelStop ? QMessageBox::Critical : QMessageBox::NoIcon,
                    QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::Ok | QMessageBox::Cancel, QApplication::activeWindow());
    return box.exec() == QMessageBox::Ok ? kOk : kCancel;
}

int QtScreen::width() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

int QtScreen::height() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 0;
}

std::vector<std::string> QtScreen::fontNames() const {
    QStringList families;
    for (const QString& family : QFontDatabase::families()) {
        if (!QFontDatabase::isPrivateFamily(family)) families.push_back(family);
    }
    std::vector<std::string> names = PlainFamilies(families);
    // Qt lists its stand-ins for the generic families (Serif, Sans Serif, Monospace) too, but
    // knows them as no family of their own: no font is installed under those names.
    std::erase_if(names, [](const std::string& name) {
        return !QFontDatabase::hasFamily(QString::fromStdString(name));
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

std::string QtClipboard::text() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText()) return {};
    return data->text().toStdString();
}

Bitmap QtClipboard::bitmap() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasImage()) return {};
    // Decoding goes through Qt's image readers, which give a null image for data they cannot
    // read or that is over their allocation limit.
    QImage image = qvariant_cast<QImage>(data->imageData());
    if (image.isNull()) return {};
    return Bitmap(std::move(image));
}

void QtClipboard::replace(const std::vector<ClipboardItem>& items) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    bool placed = false;
    auto* data = new QMimeData;
    for (const ClipboardItem& item : items) {
        if (item.kind == ClipboardItem::Kind::Text) {
            data->setText(QString::fromStdString(item.text));
            placed = true;
        } else if (!item.bitmap.isEmpty()) {
            data->setImageData(item.bitmap.toQImage());
            placed = true;
        }
    }
    if (!placed) {
        delete data;
        clipboard->clear();
        return;
    }
    clipboard->setMimeData(data);
}

}  // namespace platform
