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
#include <QWidget>
#include <algorithm>

#include "platform/control.h"
#include "platform/font_conversion.h"
#include "platform/png_encoding.h"
#include "platform/utf8.h"
#include "platform/x11_selection.h"

namespace platform {

namespace {

const QString kUtf8Text = QStringLiteral("text/plain;charset=utf-8");
const QString kPlainText = QStringLiteral("text/plain");
const QString kQtImage = QStringLiteral("application/x-qt-image");
const QString kPng = QStringLiteral("image/png");

// Used when Qt's own image allocation limit is switched off.
constexpr qint64 kDefaultLimitMegabytes = 128;

qint64 PictureLimitBytes() {
    const qint64 megabytes = QImageReader::allocationLimit() > 0 ? QImageReader::allocationLimit()
                                                                 : kDefaultLimitMegabytes;
    return megabytes * 1024 * 1024;
}

// Another program's encoded image is kept, or read for a paste, up to the picture limit in
// bytes: what it really takes in memory is its encoded size, whatever size it declares.
qint64 EncodedImageLimitBytes() { return PictureLimitBytes(); }

constexpr qint64 kTextLimitBytes = qint64(256) * 1024 * 1024;

// A picture box holds what it shows as 32-bit pixels, whatever the depth of the picture it was
// given, so a clipboard picture is measured as 32-bit pixels against Qt's allocation limit: a
// one-bit 20000 x 20000 image decodes to 50 MB but would take 1.6 GB on display.
bool FitsPictureLimit(QSize size) {
    return size.isValid() && qint64(size.width()) * size.height() * 4 <= PictureLimitBytes();
}

// A paste holds at once the encoded bytes, the decoded image at its own depth and, unless that
// already is opaque 32-bit pixels, the 32-bit picture the box shows. All of it stays within
// twice the picture limit.
bool FitsPasteMemory(QSize size, QImage::Format decoded, qint64 encodedBytes) {
    const qint64 pixels = qint64(size.width()) * size.height();
    const int depth = QImage::toPixelFormat(decoded).bitsPerPixel();
    const qint64 decodedBytes = decoded == QImage::Format_Invalid ? pixels * 4 : pixels * depth / 8;
    const qint64 shownBytes = decoded == QImage::Format_RGB32 ? 0 : pixels * 4;
    return encodedBytes + decodedBytes + shownBytes <= 2 * PictureLimitBytes();
}

quint32 LittleEndian(const QByteArray& bytes, qsizetype at, int size) {
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<quint8>(bytes.at(at + i));
    return value;
}

// The fewest bytes in which a picture of the declared size can be held. An uncompressed BMP
// stores every row whole. No other format packs more than deflate at its best, 1032 to 1, at
// one bit per pixel; data shorter than that cannot be the picture it declares.
qint64 FewestBytesFor(QSize size, const QByteArray& bytes, const QByteArray& format) {
    const qint64 pixels = qint64(size.width()) * size.height();
    constexpr qsizetype kBmpInfo = 14;
    if (format == "bmp" && bytes.size() >= kBmpInfo + 20 &&
        LittleEndian(bytes, kBmpInfo, 4) >= 40) {
        const quint32 bitsPerPixel = LittleEndian(bytes, kBmpInfo + 14, 2);
        const quint32 compression = LittleEndian(bytes, kBmpInfo + 16, 4);
        constexpr quint32 kUncompressed = 0, kBitFields = 3;
        if (compression == kUncompressed || compression == kBitFields)
            return (qint64(size.width()) * bitsPerPixel + 31) / 32 * 4 * size.height();
    }
    return pixels / 8 / 1032;
}

// Reads the size from the header first, so that a picture over the limit, or one whose data is
// far too short for the size it declares, is never decoded and its pixels never allocated.
// The reader finds the format from the bytes themselves; the first frame of an animation is read.
QImage DecodeWithinLimit(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QSize announced = reader.size();
    if (announced.isValid()) {
        if (!FitsPictureLimit(announced)) return {};
        if (bytes.size() < FewestBytesFor(announced, bytes, reader.format())) return {};
        if (!FitsPasteMemory(announced, reader.imageFormat(), bytes.size())) return {};
    }
    QImage image = reader.read();
    if (image.isNull() || !FitsPictureLimit(image.size())) return {};
    return image;
}

// The image formats offered, best first: PNG, then the other lossless ones, then any other one
// that Qt reads, in the owner's order. Paste Image tries them in turn until one decodes.
QStringList ImageFormatsBestFirst(const QStringList& offered) {
    static const QStringList lossless = {
        kPng,
        QStringLiteral("image/bmp"),
        QStringLiteral("image/x-bmp"),
        QStringLiteral("image/tiff"),
        QStringLiteral("image/x-portable-pixmap"),
        QStringLiteral("image/x-portable-graymap"),
        QStringLiteral("image/x-portable-bitmap"),
        QStringLiteral("image/gif"),
    };
    const QList<QByteArray> readable = QImageReader::supportedMimeTypes();
    QStringList formats;
    for (const QString& format : lossless)
        if (offered.contains(format)) formats.push_back(format);
    for (const QString& format : offered) {
        if (!formats.contains(format) && readable.contains(format.toLatin1()))
            formats.push_back(format);
    }
    return formats;
}

// Text formats, best first: those whose bytes are UTF-8, then Latin-1.
struct TextFormat {
    QString name;
    bool latin1;
};
const TextFormat kTextFormats[] = {
    {kUtf8Text, false},
    {QStringLiteral("UTF8_STRING"), false},
    {kPlainText, false},
    {QStringLiteral("STRING"), true},
    {QStringLiteral("TEXT"), true},
};

std::string ToStdString(const QByteArray& bytes) {
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QByteArray ToByteArray(const std::string& bytes) {
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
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
        if (bytes.isEmpty() && format == QStringLiteral("image/png")) {
            bytes = EncodePng(image_);
        } else if (bytes.isEmpty()) {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image_.save(&buffer, "BMP");
        }
        return bytes;
    }

    QImage image_;
    mutable QHash<QString, QByteArray> encodings_;
};

bool OnX11() { return QGuiApplication::platformName() == QStringLiteral("xcb"); }

}  // namespace

// What the clipboard offers, for the questions of one action: its formats are asked for once,
// and once its owner has not answered, nothing more is asked of it.
class ClipboardOffer {
public:
    virtual ~ClipboardOffer() = default;
    virtual const QStringList& formats() = 0;
    // Nullopt when the format is not offered, cannot be had or holds more than maxBytes.
    virtual std::optional<QByteArray> data(const QString& format, qint64 maxBytes) = 0;
    virtual bool ownerIsSilent() const = 0;
    // This program's own export, or a decoded image held in this process; else nullptr.
    virtual const QMimeData* local() const { return nullptr; }
};

namespace {

// Data held in this process (this program's own export, or any clipboard where Qt itself reads
// other programs' data, as on Wayland).
class QtOffer : public ClipboardOffer {
public:
    explicit QtOffer(const QMimeData* data) : data_(data) {}
    const QStringList& formats() override {
        if (!formats_) formats_ = data_ ? data_->formats() : QStringList();
        return *formats_;
    }
    std::optional<QByteArray> data(const QString& format, qint64 maxBytes) override {
        if (!formats().contains(format)) return std::nullopt;
        QByteArray bytes = data_->data(format);
        if (bytes.isEmpty() || bytes.size() > maxBytes) return std::nullopt;
        return bytes;
    }
    bool ownerIsSilent() const override { return false; }
    const QMimeData* local() const override { return data_; }

private:
    const QMimeData* data_;
    std::optional<QStringList> formats_;
};

// Another program's clipboard on X11, asked over our own connection: its targets by their own
// names and their bytes as they came.
class X11Offer : public ClipboardOffer {
public:
    explicit X11Offer(X11Selection& selection) : questions_(selection) {}
    const QStringList& formats() override {
        if (!formats_) {
            formats_.emplace();
            for (const std::string& target : questions_.targets())
                formats_->push_back(QString::fromStdString(target));
        }
        return *formats_;
    }
    std::optional<QByteArray> data(const QString& format, qint64 maxBytes) override {
        if (!formats().contains(format)) return std::nullopt;
        std::optional<std::string> bytes =
            questions_.data(format.toStdString(), static_cast<std::size_t>(maxBytes));
        if (!bytes || bytes->empty()) return std::nullopt;
        return ToByteArray(*bytes);
    }
    bool ownerIsSilent() const override { return questions_.ownerIsSilent(); }

private:
    X11Selection::Questions questions_;
    std::optional<QStringList> formats_;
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

QtClipboard::QtClipboard() = default;
QtClipboard::~QtClipboard() = default;

// On X11 another program's clipboard is asked over the connection of our own; our own export,
// and every clipboard elsewhere, through Qt. Whose the clipboard is, Qt learns from the X server
// when asked for its data, which asks no owner anything; its own flag may still say ours while
// the news that another program took it waits in the queue.
std::unique_ptr<ClipboardOffer> QtClipboard::offer() const {
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* current = clipboard->mimeData();
    if (OnX11() && !dynamic_cast<const LosslessClipboardData*>(current)) {
        if (!x11Tried_) {
            x11_ = X11Selection::Connect();
            x11Tried_ = true;
        }
        if (x11_) return std::make_unique<X11Offer>(*x11_);
    }
    return std::make_unique<QtOffer>(current);
}

std::string QtClipboard::text() const {
    const std::string bytes = textBytes();
    return FromUtf8(bytes).toStdString();
}

// One request for the data: the best text format offered. UTF-8 text comes as its owner's bytes.
std::string QtClipboard::textBytes() const {
    const std::unique_ptr<ClipboardOffer> offered = offer();
    for (const TextFormat& format : kTextFormats) {
        if (!offered->formats().contains(format.name)) continue;
        const QByteArray bytes = offered->data(format.name, kTextLimitBytes).value_or(QByteArray());
        return ToStdString(format.latin1 ? QString::fromLatin1(bytes).toUtf8() : bytes);
    }
    return {};
}

// Each image format offered, best first, until one decodes within the limit. An owner that
// did not answer is asked nothing more.
Bitmap QtClipboard::bitmap() const {
    const std::unique_ptr<ClipboardOffer> offered = offer();
    // An export of this process is read back as the image it placed, without asking anybody.
    // One that put another program's image back as it came holds no decoded picture: it is
    // decoded from those bytes below, as the other program's own offer would have been.
    const auto* own = dynamic_cast<const LosslessClipboardData*>(offered->local());
    if (own && !own->bitmap().isNull())
        return FitsPictureLimit(own->bitmap().size()) ? Bitmap(own->bitmap()) : Bitmap();
    for (const QString& format : ImageFormatsBestFirst(offered->formats())) {
        const std::optional<QByteArray> bytes = offered->data(format, EncodedImageLimitBytes());
        if (offered->ownerIsSilent()) return {};
        if (!bytes) continue;
        QImage image = DecodeWithinLimit(*bytes);
        if (!image.isNull()) return Bitmap(std::move(image));
    }
    // A decoded image held in this process.
    if (offered->local() && offered->formats().contains(kQtImage)) {
        const QImage image = qvariant_cast<QImage>(offered->local()->imageData());
        if (!image.isNull() && FitsPictureLimit(image.size())) return Bitmap(image);
    }
    return {};
}

// Another program's image is kept as the bytes of one format, the best it offers, so that
// keeping it asks the owner once; whatever its size, only its encoded bytes are held.
ClipboardItem QtClipboard::heldImage() const {
    const std::unique_ptr<ClipboardOffer> offered = offer();
    // This program's own picture is kept as it is; another program's image that an earlier
    // export put back is kept as the same bytes again, so that any number of exports keep it.
    const auto* own = dynamic_cast<const LosslessClipboardData*>(offered->local());
    if (own && !own->bitmap().isNull()) return ClipboardItem::OfBitmap(Bitmap(own->bitmap()));
    // A bitmap is an image in a format Qt reads; a metafile, say, is not kept.
    if (const QStringList formats = ImageFormatsBestFirst(offered->formats()); !formats.isEmpty()) {
        const QString& format = formats.front();
        if (const auto bytes = offered->data(format, EncodedImageLimitBytes()))
            return ClipboardItem::OfEncoded(format.toStdString(), ToStdString(*bytes));
        return ClipboardItem::OfBitmap({});
    }
    if (offered->local() && offered->formats().contains(kQtImage))
        return ClipboardItem::OfBitmap(
            Bitmap(qvariant_cast<QImage>(offered->local()->imageData())));
    return ClipboardItem::OfBitmap({});
}

namespace {

// Whether `utf8` gives back the same bytes from its UTF-16 `text`: then it can go as text. ASCII
// always does, and is told by one pass without converting back a text of a megabyte.
bool ReadsBackAsItIs(const QString& text, const std::string& utf8) {
    const bool ascii = std::all_of(utf8.begin(), utf8.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return ascii || text.toStdString() == utf8;
}

}  // namespace

void QtClipboard::replace(const std::vector<ClipboardItem>& items) {
    countReplacement();
    QClipboard* clipboard = QGuiApplication::clipboard();
    bool placed = false;
    auto* data = new LosslessClipboardData;
    // A clipboard manager (xfce4-clipman) takes over every target an exiting program offers but
    // the first one it lists: that place goes to TIMESTAMP, which Qt answers by itself.
    if (OnX11()) data->setData(QStringLiteral("TIMESTAMP"), QByteArray());
    const std::string* placedText = nullptr;  // the text placed with setText, if any
    QString placedUtf16;                      // and its UTF-16
    for (const ClipboardItem& item : items) {
        if (item.kind == ClipboardItem::Kind::Text) {
            const QString text = FromUtf8(item.text);
            // A text kept from another program goes back as it came, bad bytes and all, under
            // every UTF-8 text format (plain text is also offered as UTF8_STRING).
            if (!ReadsBackAsItIs(text, item.text)) {
                data->setData(kPlainText, ToByteArray(item.text));
                data->setData(kUtf8Text, ToByteArray(item.text));
            } else {
                data->setText(text);
                placedText = &item.text;
                placedUtf16 = text;
            }
            placed = true;
        } else if (item.kind == ClipboardItem::Kind::Encoded) {
            if (item.bytes.empty()) continue;
            data->setData(QString::fromStdString(item.format), ToByteArray(item.bytes));
            placed = true;
        } else if (item.kind == ClipboardItem::Kind::Html) {
            // The HTML is most often the text placed just before: its UTF-16 is shared, not
            // converted again.
            const bool same = placedText && *placedText == item.text;
            data->setHtml(same ? placedUtf16 : FromUtf8(item.text));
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
