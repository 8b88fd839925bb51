#include "platform/clipboard/clipboard_rules.h"

#include <algorithm>

namespace platform::clipboard_rules {

namespace {

// Used when Qt's own image allocation limit is switched off.
constexpr std::int64_t kDefaultLimitMegabytes = 128;

bool Contains(const std::vector<std::string>& list, std::string_view item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

// The fewest bytes in which a picture of the declared size can be held. An uncompressed BMP
// stores every row whole. No other format packs more than deflate at its best, 1032 to 1, at
// one bit per pixel; data shorter than that cannot be the picture it declares.
std::int64_t FewestBytesFor(const AnnouncedPicture& announced, std::string_view bytes) {
    const std::int64_t pixels = std::int64_t(announced.width) * announced.height;
    constexpr std::size_t kBmpInfo = 14;
    if (announced.format == "bmp" && bytes.size() >= kBmpInfo + 20 &&
        LittleEndian(bytes, kBmpInfo, 4) >= 40) {
        const std::uint32_t bitsPerPixel = LittleEndian(bytes, kBmpInfo + 14, 2);
        const std::uint32_t compression = LittleEndian(bytes, kBmpInfo + 16, 4);
        constexpr std::uint32_t kUncompressed = 0, kBitFields = 3;
        if (compression == kUncompressed || compression == kBitFields)
            return (std::int64_t(announced.width) * bitsPerPixel + 31) / 32 * 4 * announced.height;
    }
    return pixels / 8 / 1032;
}

// A paste holds at once the encoded bytes, the decoded image at its own depth and, unless that
// already is opaque 32-bit pixels, the 32-bit picture the box shows. All of it stays within
// twice the picture limit.
bool FitsPasteMemory(const AnnouncedPicture& announced, std::int64_t encodedBytes,
                     std::int64_t pictureLimitBytes) {
    const std::int64_t pixels = std::int64_t(announced.width) * announced.height;
    const std::int64_t decodedBytes = pixels * announced.decodedBitsPerPixel / 8;
    const std::int64_t shownBytes = announced.decodesToShownPixels ? 0 : pixels * 4;
    return encodedBytes + decodedBytes + shownBytes <= 2 * pictureLimitBytes;
}

}  // namespace

std::int64_t PictureLimitBytes(std::int64_t allocationLimitMegabytes) {
    const std::int64_t megabytes =
        allocationLimitMegabytes > 0 ? allocationLimitMegabytes : kDefaultLimitMegabytes;
    return megabytes * 1024 * 1024;
}

// Text formats, best first: those whose bytes are UTF-8, then Latin-1.
std::optional<TextTarget> TextTargetOf(const std::vector<std::string>& offered) {
    static const TextTarget kBestFirst[] = {
        {"text/plain;charset=utf-8", false},
        {"UTF8_STRING", false},
        {"text/plain", false},
        {"STRING", true},
        {"TEXT", true},
    };
    for (const TextTarget& target : kBestFirst)
        if (Contains(offered, target.name)) return target;
    return std::nullopt;
}

std::optional<std::string> TextKeptAsItCame(const std::vector<std::string>& offered) {
    if (TextTargetOf(offered)) return std::nullopt;
    for (const char* target : {"text/plain;charset=utf-16", "text/uri-list"})
        if (Contains(offered, target)) return target;
    return std::nullopt;
}

std::vector<std::string> ImageTargetsBestFirst(const std::vector<std::string>& offered,
                                               const std::vector<std::string>& readable) {
    static const char* const kLossless[] = {
        "image/png",
        "image/bmp",
        "image/x-bmp",
        "image/tiff",
        "image/x-portable-pixmap",
        "image/x-portable-graymap",
        "image/x-portable-bitmap",
        "image/gif",
    };
    std::vector<std::string> targets;
    for (const char* target : kLossless)
        if (Contains(offered, target)) targets.emplace_back(target);
    for (const std::string& target : offered) {
        if (!Contains(targets, target) && Contains(readable, target)) targets.push_back(target);
    }
    return targets;
}

// A picture box holds what it shows as 32-bit pixels, whatever the depth of the picture it was
// given, so a clipboard picture is measured as 32-bit pixels against the limit: a one-bit
// 20000 x 20000 image decodes to 50 MB but would take 1.6 GB on display.
bool FitsPictureLimit(int width, int height, std::int64_t pictureLimitBytes) {
    return width >= 0 && height >= 0 && std::int64_t(width) * height * 4 <= pictureLimitBytes;
}

PictureVerdict JudgeAnnouncedPicture(const AnnouncedPicture& announced, std::string_view bytes,
                                     std::int64_t pictureLimitBytes) {
    if (!FitsPictureLimit(announced.width, announced.height, pictureLimitBytes))
        return PictureVerdict::OverPictureLimit;
    if (std::int64_t(bytes.size()) < FewestBytesFor(announced, bytes))
        return PictureVerdict::TooShortForItsSize;
    if (!FitsPasteMemory(announced, std::int64_t(bytes.size()), pictureLimitBytes))
        return PictureVerdict::OverPasteMemory;
    return PictureVerdict::Decode;
}

bool IsAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace platform::clipboard_rules
