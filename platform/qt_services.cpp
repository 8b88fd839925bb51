#include "platform/qt_services.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>

namespace platform {

namespace {

constexpr QLatin1String kQtImage("application/x-qt-image");

// The clipboard data of an export. Given a plain image, Qt would offer it to other programs in
// every format it can write, JPEG among them, and a program that takes the JPEG gets colours
// that are not the exported ones. This offers the bitmap only as PNG and BMP, encoded when a
// program asks for them. Qt's own reads in this process still get the image itself, through
// the internal image format, which is not offered: offering it would bring back every format.
class LosslessClipboardData : public QMimeData {
public:
    void setBitmap(const QImage& image) {
        image_ = image;
        // Placeholders keep the formats in the order they are placed.
        for (const QString& format : LosslessFormats()) setData(format, QByteArray());
    }

protected:
    QVariant retrieveData(const QString& format, QMetaType type) const override {
        if (!image_.isNull()) {
            if (format == kQtImage && type.id() == QMetaType::QImage) return image_;
            if (LosslessFormats().contains(format)) return encoded(format);
        }
        return QMimeData::retrieveData(format, type);
    }

private:
    static QStringList LosslessFormats() {
        return {QStringLiteral("image/png"), QStringLiteral("image/bmp")};
    }

    QByteArray encoded(const QString& format) const {
        QByteArray& bytes = encodings_[format];
        if (bytes.isEmpty()) {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image_.save(&buffer, format == QStringLiteral("image/png") ? "PNG" : "BMP");
        }
        return bytes;
    }

    QImage image_;
    mutable QHash<QString, QByteArray> encodings_;
};

}  // namespace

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
    std::vector<std::string> names;
    for (const QString& family : QFontDatabase::families()) {
        if (!QFontDatabase::isPrivateFamily(family)) names.push_back(family.toStdString());
    }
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
    if (!data) return {};
    // An export of this process holds its image without announcing the internal image format
    // (see LosslessClipboardData), so the image is asked for rather than looked up.
    // Decoding goes through Qt's image readers, which give a null image for data they cannot
    // read or that is over their allocation limit.
    QImage image = qvariant_cast<QImage>(data->imageData());
    if (image.isNull()) return {};
    return Bitmap(std::move(image));
}

void QtClipboard::replace(const std::vector<ClipboardItem>& items) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    bool placed = false;
    auto* data = new LosslessClipboardData;
    for (const ClipboardItem& item : items) {
        if (item.kind == ClipboardItem::Kind::Text) {
            data->setText(QString::fromStdString(item.text));
            placed = true;
        } else if (!item.bitmap.isEmpty()) {
            data->setBitmap(item.bitmap.toQImage());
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
