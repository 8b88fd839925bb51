#pragma once

#include <QHash>
#include <QImage>
#include <QMimeData>

namespace platform {

// The clipboard data of an export. Given a plain image, Qt would offer it to other programs in
// every format it can write, JPEG among them, and a program that takes the JPEG gets colours
// that are not the exported ones. This offers the bitmap only as PNG and BMP, encoded when a
// program asks for them. Qt's own reads in this process still get the image itself, through
// the internal image format, which is not offered: offering it would bring back every format.
class LosslessClipboardData : public QMimeData {
public:
    const QImage& bitmap() const { return image_; }
    void setBitmap(const QImage& image);
    // Another program's data, offered byte for byte as it came. QMimeData itself would read a
    // list of addresses into URLs and write them out again in its own way.
    void setAsItCame(const QString& format, const QByteArray& bytes);

    // Whether this is data this program placed.
    static const LosslessClipboardData* Of(const QMimeData* data) {
        return dynamic_cast<const LosslessClipboardData*>(data);
    }

protected:
    QVariant retrieveData(const QString& format, QMetaType type) const override;

private:
    QByteArray encoded(const QString& format) const;

    QImage image_;
    mutable QHash<QString, QByteArray> encodings_;
    QHash<QString, QByteArray> asItCame_;
};

}  // namespace platform
