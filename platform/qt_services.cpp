#include "platform/qt_services.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>

#include "platform/font_conversion.h"
#include "platform/utf8.h"

namespace platform {

namespace {

const QString kUtf8Text = QStringLiteral("text/plain;charset=utf-8");
const QString kPlainText = QStringLiteral("text/plain");
const QString kQtImage = QStringLiteral("application/x-qt-image");

// Used when Qt's own image allocation limit is switched off.
constexpr qint64 kDefaultLimitMegabytes = 128;

// A picture box holds what it shows as 32-bit pixels, whatever the depth of the picture it was
// given, so a clipboard picture is measured as 32-bit pixels against Qt's allocation limit: a
// one-bit 20000 x 20000 image decodes to 50 MB but would take 1.6 GB on display.
bool FitsPictureLimit(QSize size) {
    const qint64 megabytes = QImageReader::allocationLimit() > 0 ? QImageReader::allocationLimit()
                                                                 : kDefaultLimitMegabytes;
    return size.isValid() && qint64(size.width()) * size.height() * 4 <= megabytes * 1024 * 1024;
}

// The encoded image format of the clipboard to decode: PNG when it is offered, for it is
// lossless, otherwise the first one Qt can read. Empty when only a decoded image is held.
QString EncodedImageFormat(const QStringList& offered) {
    const QList<QByteArray> readable = QImageReader::supportedMimeTypes();
    if (offered.contains(QStringLiteral("image/png"))) return QStringLiteral("image/png");
    for (const QString& format : offered) {
        if (readable.contains(format.toLatin1())) return format;
    }
    return {};
}

// Reads the size from the header first, so that a picture over the limit is never decoded.
// The reader finds the format from the bytes themselves; the first frame of an animation is read.
QImage DecodeWithinLimit(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QSize announced = reader.size();
    if (announced.isValid() && !FitsPictureLimit(announced)) return {};
    return reader.read();
}

// The clipboard data of an export. Given a plain image, Qt would offer it to other programs in
// every format it can write, JPEG among them, and a program that takes the JPEG gets colours
// that are not the exported ones. This offers the bitmap only as PNG and BMP, encoded when a
// program asks for them. Qt's own reads in this process still get the image itself, through
// the internal image format, which is not offered: offering it would bring back every format.
class LosslessClipboardData : public QMimeData {
public:
    const QImage& bitmap() const { return image_; }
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

// Qt keeps a placeholder screen while no real one is connected: there is always a primary screen.
int QtScreen::width() const { return QGuiApplication::primaryScreen()->geometry().width(); }

int QtScreen::height() const { return QGuiApplication::primaryScreen()->geometry().height(); }

// Asking the font database whether a family exists costs a font match each time, and the face
// list reads the names at start-up and again whenever a face is chosen: they are made once.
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

// An action reads the clipboard with one request for its formats and at most one for the data
// it chose from them. Qt asks the owner again for every question while its format list is empty,
// so an owner that never answers would otherwise cost a timeout per question.
std::string QtClipboard::text() const {
    const std::string bytes = textBytes();
    return FromUtf8(bytes).toStdString();
}

std::string QtClipboard::textBytes() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data) return {};
    const QStringList offered = data->formats();
    // UTF-8 text comes as its owner's bytes; plain text of another encoding comes converted.
    for (const QString& format : {kUtf8Text, kPlainText}) {
        if (offered.contains(format)) {
            const QByteArray bytes = data->data(format);
            return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        }
    }
    return {};
}

Bitmap QtClipboard::bitmap() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data) return {};
    // An export of this process is read back as the image it placed, without asking anybody.
    QImage image;
    if (const auto* own = dynamic_cast<const LosslessClipboardData*>(data)) {
        image = own->bitmap();
    } else {
        const QStringList offered = data->formats();
        if (const QString format = EncodedImageFormat(offered); !format.isEmpty())
            image = DecodeWithinLimit(data->data(format));
        else if (offered.contains(kQtImage))
            image = qvariant_cast<QImage>(data->imageData());
    }
    if (image.isNull() || !FitsPictureLimit(image.size())) return {};
    return Bitmap(std::move(image));
}

void QtClipboard::replace(const std::vector<ClipboardItem>& items) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    bool placed = false;
    auto* data = new LosslessClipboardData;
    for (const ClipboardItem& item : items) {
        if (item.kind == ClipboardItem::Kind::Text) {
            const QString text = FromUtf8(item.text);
            data->setText(text);
            // A text kept from another program goes back as it came, bad bytes and all.
            if (text.toStdString() != item.text)
                data->setData(kUtf8Text, QByteArray(item.text.data(),
                                                    static_cast<qsizetype>(item.text.size())));
            placed = true;
        } else if (item.kind == ClipboardItem::Kind::Html) {
            data->setHtml(FromUtf8(item.text));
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

// The platform hands back the data it was given for as long as it holds it; a refused one, or
// one that another program's has replaced, is not ours.
bool QtClipboard::offersOwnContent() const {
    return dynamic_cast<const LosslessClipboardData*>(QGuiApplication::clipboard()->mimeData()) !=
           nullptr;
}

}  // namespace platform
