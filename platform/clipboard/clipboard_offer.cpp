/*
 * Answers questions about formats and bytes from two sources: data held in this process and an X11
 * owner asked through its selection. Both data() methods go through offers(), and so through the
 * virtual formats(), before they fetch anything.
 */
#include "platform/clipboard/clipboard_offer.h"

#include <QMimeData>
#include <QStringList>
#include <algorithm>

namespace platform {

bool ClipboardOffer::offers(const std::string& format) {
    const std::vector<std::string>& offered = formats();
    return std::find(offered.begin(), offered.end(), format) != offered.end();
}

const std::vector<std::string>& QtOffer::formats() {
    if (!formats_) {
        // Set before the null check, so null data leaves an empty list and data() returns before
        // it would dereference data_.
        formats_.emplace();
        if (data_)
            for (const QString& format : data_->formats())
                formats_->push_back(format.toStdString());
    }
    return *formats_;
}

std::optional<QByteArray> QtOffer::data(const std::string& format, std::int64_t maxBytes) {
    if (!offers(format)) return std::nullopt;
    QByteArray bytes = data_->data(QString::fromStdString(format));
    if (bytes.size() > maxBytes) return std::nullopt;
    return bytes;
}

std::optional<QByteArray> X11Offer::data(const std::string& format, std::int64_t maxBytes) {
    if (!offers(format)) return std::nullopt;
    std::optional<std::string> bytes = questions_.data(format, static_cast<std::size_t>(maxBytes));
    if (!bytes) return std::nullopt;
    return QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size()));
}

}  // namespace platform
