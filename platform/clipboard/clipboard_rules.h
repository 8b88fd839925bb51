#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The clipboard's rules that need no toolkit: which of the offered formats are read and in which
// order, how large a picture or a text may be, and whether a text can go back as text. The
// Qt-facing clipboard asks these and does what they say.
namespace platform::clipboard_rules {

// A text is read up to this many bytes.
constexpr std::int64_t kTextLimitBytes = std::int64_t(256) * 1024 * 1024;

// The most a picture may take, in bytes, given Qt's image allocation limit in megabytes (0 or
// less when that limit is switched off).
std::int64_t PictureLimitBytes(std::int64_t allocationLimitMegabytes);

// A text format and how its bytes are encoded.
struct TextTarget {
    std::string name;
    bool latin1;  // else UTF-8
};

// The text format read of those offered: the first of UTF-8 text, UTF8_STRING, plain text, then
// the Latin-1 STRING and TEXT. Nullopt when none of them is offered.
std::optional<TextTarget> TextTargetOf(const std::vector<std::string>& offered);

// The text format an export keeps when none of those is offered: UTF-16 text or a list of
// addresses, put back as its bytes under its own format. Nullopt when neither is offered.
std::optional<std::string> TextKeptAsItCame(const std::vector<std::string>& offered);

// The image formats offered, best first: PNG, then the other lossless ones, then any other one
// in `readable` (what the image reader decodes), in the owner's order. Paste Image tries them in
// turn until one decodes; an export keeps the first whose bytes it can have.
std::vector<std::string> ImageTargetsBestFirst(const std::vector<std::string>& offered,
                                               const std::vector<std::string>& readable);

// What an image reader tells of a picture from its header, before decoding it.
struct AnnouncedPicture {
    int width = 0;
    int height = 0;
    std::string format;                 // the reader's name for it: "png", "bmp", …
    int decodedBitsPerPixel = 32;       // of the image it decodes to
    bool decodesToShownPixels = false;  // already the opaque 32-bit pixels a picture box shows
};

enum class PictureVerdict {
    Decode,
    OverPictureLimit,    // its pixels would take more than the picture limit
    TooShortForItsSize,  // the data cannot hold the picture it declares
    OverPasteMemory,     // bytes, decoded image and shown picture together take too much
};

// Whether a picture of this header and these encoded bytes is decoded at all, so that one over
// the limit, or whose data is far too short for its size, never has its pixels allocated.
PictureVerdict JudgeAnnouncedPicture(const AnnouncedPicture& announced, std::string_view bytes,
                                     std::int64_t pictureLimitBytes);

// Whether a decoded picture of this size fits the limit, counted as the 32-bit pixels it is shown
// as, whatever its own depth.
bool FitsPictureLimit(int width, int height, std::int64_t pictureLimitBytes);

// A kept text goes back as text when its UTF-8 gives back the same bytes from its UTF-16, else
// byte for byte. ASCII always does, and is told by one pass without converting a text back.
bool IsAscii(std::string_view bytes);

}  // namespace platform::clipboard_rules
