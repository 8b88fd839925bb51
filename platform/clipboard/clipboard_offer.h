#pragma once

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/clipboard/x11_selection.h"

class QMimeData;

namespace platform {

// What the clipboard offers, for the questions of one action: its formats are asked for once,
// and once its owner has not answered, nothing more is asked of it.
class ClipboardOffer {
public:
    virtual ~ClipboardOffer() = default;
    virtual const std::vector<std::string>& formats() = 0;
    bool offers(const std::string& format);
    // Nullopt when the format is not offered, cannot be had or holds more than maxBytes; empty
    // when its owner sent no bytes.
    virtual std::optional<QByteArray> data(const std::string& format, std::int64_t maxBytes) = 0;
    virtual bool ownerIsSilent() const = 0;
    // This program's own export, or a decoded image held in this process; else nullptr.
    virtual const QMimeData* local() const { return nullptr; }
};

// Data held in this process (this program's own export, or any clipboard where Qt itself reads
// other programs' data, as on Wayland).
class QtOffer : public ClipboardOffer {
public:
    explicit QtOffer(const QMimeData* data) : data_(data) {}
    const std::vector<std::string>& formats() override;
    std::optional<QByteArray> data(const std::string& format, std::int64_t maxBytes) override;
    bool ownerIsSilent() const override { return false; }
    const QMimeData* local() const override { return data_; }

private:
    const QMimeData* data_;
    std::optional<std::vector<std::string>> formats_;
};

// Another program's clipboard on X11, asked over our own connection: its targets by their own
// names and their bytes as they came.
class X11Offer : public ClipboardOffer {
public:
    explicit X11Offer(X11Selection& selection) : questions_(selection) {}
    const std::vector<std::string>& formats() override { return questions_.targets(); }
    std::optional<QByteArray> data(const std::string& format, std::int64_t maxBytes) override;
    bool ownerIsSilent() const override { return questions_.ownerIsSilent(); }

private:
    X11Selection::Questions questions_;
};

}  // namespace platform
