#include "platform/clipboard/qt_clipboard.h"

#include <QByteArrayView>
#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>

#include "platform/clipboard/clipboard_offer.h"
#include "platform/clipboard/clipboard_rules.h"
#include "platform/clipboard/lossless_clipboard_data.h"
#include "platform/clipboard/picture_decoding.h"
#include "platform/clipboard/x11_selection.h"
#include "platform/utf8.h"

namespace platform {

namespace rules = clipboard_rules;

namespace {

const QString kUtf8Text = QStringLiteral("text/plain;charset=utf-8");
const QString kPlainText = QStringLiteral("text/plain");
const std::string kQtImage = "application/x-qt-image";

std::string ToStdString(const QByteArray& bytes) {
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QByteArray ToByteArray(const std::string& bytes) {
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

bool OnX11() { return QGuiApplication::platformName() == QStringLiteral("xcb"); }

// One request for the data: the best text format offered, as UTF-8. UTF-8 text comes as its
// owner's bytes. Nullopt when no text is offered or the one offered could not be had.
std::optional<std::string> ReadText(ClipboardOffer& offered) {
    const std::optional<rules::TextTarget> target = rules::TextTargetOf(offered.formats());
    if (!target) return std::nullopt;
    const std::optional<QByteArray> bytes = offered.data(target->name, rules::kTextLimitBytes);
    if (!bytes) return std::nullopt;
    return ToStdString(target->latin1 ? QString::fromLatin1(*bytes).toUtf8() : *bytes);
}

std::vector<std::string> ImageTargetsBestFirst(ClipboardOffer& offered) {
    std::vector<std::string> readable;
    for (const QByteArray& type : QImageReader::supportedMimeTypes())
        readable.push_back(type.toStdString());
    return rules::ImageTargetsBestFirst(offered.formats(), readable);
}

// Each image format offered, best first, until one decodes within the limit. An owner that
// did not answer is asked nothing more.
Bitmap BitmapFrom(ClipboardOffer& offered) {
    // An export of this process is read back as the image it placed, without asking anybody.
    // One that put another program's image back as it came holds no decoded picture: it is
    // decoded from those bytes below, as the other program's own offer would have been.
    const LosslessClipboardData* own = LosslessClipboardData::Of(offered.local());
    if (own && !own->bitmap().isNull())
        return FitsClipboardPictureLimit(own->bitmap().size()) ? Bitmap(own->bitmap()) : Bitmap();
    for (const std::string& format : ImageTargetsBestFirst(offered)) {
        const std::optional<QByteArray> bytes = offered.data(format, ClipboardPictureLimitBytes());
        if (offered.ownerIsSilent()) return {};
        if (!bytes) continue;
        QImage image = DecodeWithinLimit(*bytes);
        if (!image.isNull()) return Bitmap(std::move(image));
    }
    // A decoded image held in this process.
    if (offered.local() && offered.offers(kQtImage)) {
        const QImage image = qvariant_cast<QImage>(offered.local()->imageData());
        if (!image.isNull() && FitsClipboardPictureLimit(image.size())) return Bitmap(image);
    }
    return {};
}

// Whether `utf8` gives back the same bytes from its UTF-16: then it can go as text. That is so
// exactly when it is valid UTF-8, which is checked without converting back.
bool ReadsBackAsItIs(const std::string& utf8) {
    return QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())).isValidUtf8();
}

}  // namespace

QtClipboard::QtClipboard() = default;
QtClipboard::~QtClipboard() = default;

// On X11 another program's clipboard is asked over the connection of our own; our own export,
// and every clipboard elsewhere, through Qt. Whose the clipboard is, Qt learns from the X server
// when asked for its data, which asks no owner anything; its own flag may still say ours while
// the news that another program took it waits in the queue.
std::unique_ptr<ClipboardOffer> QtClipboard::offer() const {
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* current = clipboard->mimeData();
    if (OnX11() && !LosslessClipboardData::Of(current)) {
        if (!x11Tried_) {
            x11_ = X11Selection::Connect();
            x11Tried_ = true;
        }
        if (x11_) return std::make_unique<X11Offer>(*x11_);
    }
    return std::make_unique<QtOffer>(current);
}

std::string QtClipboard::text() const { return pasteText().utf8; }

std::string QtClipboard::textBytes() const {
    const std::unique_ptr<ClipboardOffer> offered = offer();
    return ReadText(*offered).value_or(std::string());
}

ClipboardText QtClipboard::pasteText() const {
    const std::unique_ptr<ClipboardOffer> offered = offer();
    // An owner that did not name its formats in time may well hold a text.
    if (!rules::TextTargetOf(offered->formats()))
        return {offered->ownerIsSilent() ? ClipboardText::Outcome::Unreadable
                                         : ClipboardText::Outcome::NoText,
                {}};
    const std::optional<std::string> bytes = ReadText(*offered);
    if (!bytes) return {ClipboardText::Outcome::Unreadable, {}};
    return {ClipboardText::Outcome::Text, FromUtf8(*bytes).toStdString()};
}

// A text in no UTF-8 or Latin-1 format is kept as it came, under its own format.
ClipboardItem QtClipboard::heldText() const {
    const std::unique_ptr<ClipboardOffer> offered = offer();
    if (rules::TextTargetOf(offered->formats())) {
        std::optional<std::string> bytes = ReadText(*offered);
        return bytes ? ClipboardItem::OfText(std::move(*bytes))
                     : ClipboardItem::Lost(ClipboardItem::Kind::Text);
    }
    if (const auto format = rules::TextKeptAsItCame(offered->formats())) {
        const std::optional<QByteArray> bytes = offered->data(*format, rules::kTextLimitBytes);
        if (!bytes || bytes->isEmpty()) return ClipboardItem::Lost(ClipboardItem::Kind::Text);
        return ClipboardItem::OfEncoded(*format, ToStdString(*bytes));
    }
    return ClipboardItem::OfText({});
}

Bitmap QtClipboard::bitmap() const { return BitmapFrom(*offer()); }

// One offer for both, so that a slow owner costs Paste Image one wait, not one per question.
PictureOrText QtClipboard::pictureOrText() const {
    const std::unique_ptr<ClipboardOffer> offered = offer();
    Bitmap picture = BitmapFrom(*offered);
    if (!picture.isEmpty() || offered->ownerIsSilent()) return {std::move(picture), {}};
    return {{}, FromUtf8(ReadText(*offered).value_or(std::string())).toStdString()};
}

// Another program's image is kept as the bytes of one format, the best that it gives, so that
// keeping it asks the owner for as few as can be; whatever its size, only its encoded bytes are
// held. An owner that did not answer is asked nothing more.
ClipboardItem QtClipboard::heldImage() const {
    const std::unique_ptr<ClipboardOffer> offered = offer();
    // This program's own picture is kept as it is; another program's image that an earlier
    // export put back is kept as the same bytes again, so that any number of exports keep it.
    const LosslessClipboardData* own = LosslessClipboardData::Of(offered->local());
    if (own && !own->bitmap().isNull()) return ClipboardItem::OfBitmap(Bitmap(own->bitmap()));
    // A bitmap is an image in a format Qt reads; a metafile, say, is not kept.
    if (const std::vector<std::string> formats = ImageTargetsBestFirst(*offered);
        !formats.empty()) {
        for (const std::string& format : formats) {
            const auto bytes = offered->data(format, ClipboardPictureLimitBytes());
            if (bytes && !bytes->isEmpty())
                return ClipboardItem::OfEncoded(format, ToStdString(*bytes));
            if (offered->ownerIsSilent()) break;
        }
        return ClipboardItem::Lost(ClipboardItem::Kind::Bitmap);
    }
    if (offered->local() && offered->offers(kQtImage))
        return ClipboardItem::OfBitmap(
            Bitmap(qvariant_cast<QImage>(offered->local()->imageData())));
    return ClipboardItem::OfBitmap({});
}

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
    const std::string* textBefore = nullptr;  // the text of the last text item
    for (const ClipboardItem& item : items) {
        if (item.kind == ClipboardItem::Kind::Text) {
            textBefore = &item.text;
            const QString text = FromUtf8(item.text);
            // A text kept from another program goes back as it came, bad bytes and all, under
            // every UTF-8 text format (plain text is also offered as UTF8_STRING).
            if (!ReadsBackAsItIs(item.text)) {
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
            data->setAsItCame(QString::fromStdString(item.format), ToByteArray(item.bytes));
            placed = true;
        } else if (item.kind == ClipboardItem::Kind::Html) {
            // The HTML is most often the text placed just before: its UTF-16 is shared, not
            // converted again.
            const std::string& html = item.textBefore && textBefore ? *textBefore : item.text;
            const bool same = placedText && (placedText == &html || *placedText == html);
            data->setHtml(same ? placedUtf16 : FromUtf8(html));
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
    return LosslessClipboardData::Of(QGuiApplication::clipboard()->mimeData()) != nullptr;
}

}  // namespace platform
