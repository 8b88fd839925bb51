#include "platform/clipboard/clipboard_rules.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

namespace rules = platform::clipboard_rules;
using Verdict = rules::PictureVerdict;

// What becomes of another program's picture: Paste Image shows it (and an export keeps it), an
// export keeps its bytes though they are not decoded, or nothing takes it.
enum class Fate { Shown, KeptOnly, Refused };

const std::vector<std::string> kReadable = {"image/png", "image/bmp", "image/jpeg", "image/gif",
                                            "image/tiff"};

// The bytes of a BMP whose info header says this size, depth and compression, followed by
// `dataBytes` bytes of pixels.
std::string Bmp(int width, int height, int bitsPerPixel, int compression, std::size_t dataBytes) {
    std::string bytes(14 + 40, '\0');
    auto put = [&](std::size_t at, std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put(14, 40, 4);
    put(18, static_cast<std::uint32_t>(width), 4);
    put(22, static_cast<std::uint32_t>(height), 4);
    put(28, static_cast<std::uint32_t>(bitsPerPixel), 2);
    put(30, static_cast<std::uint32_t>(compression), 4);
    return bytes + std::string(dataBytes, '\x7f');
}

rules::AnnouncedPicture Announced(int width, int height, const char* format, int bits = 32,
                                  bool shownPixels = false) {
    return {width, height, format, bits, shownPixels};
}

const std::string kPngHeader = "\x89PNG\r\n\x1a\n";

// The bytes of a picture, and what an image reader announces of them under this allocation limit.
struct Picture {
    std::int64_t allocationLimitMegabytes;
    rules::AnnouncedPicture announced;
    std::string bytes;
};
struct OfferCase {
    const char* name;
    std::vector<std::string> offered;
    std::string textTarget;  // the text format read; empty when none is
    bool textIsLatin1;
    std::string textKeptAsItCame;          // by an export, as its bytes; empty when none is
    std::vector<std::string> imagesTried;  // by Paste Image, in turn; an export keeps the first
    Picture picture;                       // in the best image format
    Verdict verdict;
    Fate fate;
};

void PrintTo(const OfferCase& row, std::ostream* os) { *os << row.name; }

// The picture of a row about text alone.
const Picture kOnePixel{256, Announced(1, 1, "png", 32, true), kPngHeader};

std::string Png(std::size_t dataBytes) { return kPngHeader + std::string(dataBytes, '\0'); }

// A 100 x 100 BMP at 24 bits holds rows of 300 bytes, 30000 in all. A limit of 16 MB holds
// 2048 x 2048 pixels; one of 128 MB, 5792 x 5793. At 16 MB, 2000 x 2000 pixels decoded and as
// many shown leave 1.5 MB for the bytes.
// clang-format off
const OfferCase kOffers[] = {
    {"WholeUncompressedBmpIsShown", {"TARGETS", "image/bmp"}, "", false, "", {"image/bmp"},
     {256, Announced(100, 100, "bmp", 32, true), Bmp(100, 100, 24, 0, 30000)}, Verdict::Decode, Fate::Shown},
    {"TruncatedUncompressedBmpIsKeptNotShown", {"image/bmp"}, "", false, "", {"image/bmp"},
     {256, Announced(100, 100, "bmp"), Bmp(100, 100, 24, 0, 29000)}, Verdict::TooShortForItsSize, Fate::KeptOnly},
    {"BitFieldsBmpIsMeasuredAsUncompressed", {"image/bmp"}, "", false, "", {"image/bmp"},
     {256, Announced(100, 100, "bmp"), Bmp(100, 100, 32, 3, 100)}, Verdict::TooShortForItsSize, Fate::KeptOnly},
    {"RunLengthBmpNeedsOnlyDeflatesBest", {"image/bmp"}, "", false, "", {"image/bmp"},
     {256, Announced(100, 100, "bmp"), Bmp(100, 100, 8, 1, 0)}, Verdict::Decode, Fate::Shown},
    {"PngFarShorterThanDeflatesBestIsRefused", {"image/png"}, "", false, "", {"image/png"},
     {256, Announced(8000, 8000, "png"), Png(100)}, Verdict::TooShortForItsSize, Fate::KeptOnly},
    {"OneBitPictureIsMeasuredAsShownPixels", {"image/png"}, "", false, "", {"image/png"},
     {256, Announced(20000, 20000, "png", 1), Png(50000)}, Verdict::OverPictureLimit, Fate::KeptOnly},
    {"PngOver60000SquareIsOverTheLimit", {"image/png"}, "", false, "", {"image/png"},
     {256, Announced(60000, 60000, "png"), Png(0)}, Verdict::OverPictureLimit, Fate::KeptOnly},
    {"PictureAtTheLimitIsShown", {"image/png"}, "", false, "", {"image/png"},
     {16, Announced(2048, 2048, "png", 32, true), Png(4096)}, Verdict::Decode, Fate::Shown},
    {"PictureOneRowOverTheLimitIsRefused", {"image/png"}, "", false, "", {"image/png"},
     {16, Announced(2048, 2049, "png"), Png(4096)}, Verdict::OverPictureLimit, Fate::KeptOnly},
    {"BytesDecodedAndShownPixelsOverTwiceTheLimit", {"image/png"}, "", false, "", {"image/png"},
     {16, Announced(2000, 2000, "png"), Png(2 << 20)}, Verdict::OverPasteMemory, Fate::KeptOnly},
    {"PixelsDecodedAsShownAreHeldOnce", {"image/png"}, "", false, "", {"image/png"},
     {16, Announced(2000, 2000, "png", 32, true), Png(2 << 20)}, Verdict::Decode, Fate::Shown},
    {"LimitSwitchedOffMeans128Megabytes", {"image/png"}, "", false, "", {"image/png"},
     {0, Announced(5792, 5793, "png", 32, true), Png(40000)}, Verdict::Decode, Fate::Shown},
    {"LimitSwitchedOffIsStillALimit", {"image/png"}, "", false, "", {"image/png"},
     {0, Announced(5793, 5793, "png"), Png(40000)}, Verdict::OverPictureLimit, Fate::KeptOnly},
    {"LosslessFormatsComeFirstThenTheOwnersOrder",
     {"image/jpeg", "image/gif", "image/bmp", "image/tiff", "image/png"}, "", false, "",
     {"image/png", "image/bmp", "image/tiff", "image/gif", "image/jpeg"},
     kOnePixel, Verdict::Decode, Fate::Shown},
    {"FormatTheReaderDoesNotKnowIsNeitherShownNorKept", {"image/x-emf", "image/webp"}, "", false, "", {},
     kOnePixel, Verdict::Decode, Fate::Refused},
    {"Utf8TextBeforeEveryOtherTextFormat",
     {"TEXT", "STRING", "text/plain", "UTF8_STRING", "text/plain;charset=utf-8"},
     "text/plain;charset=utf-8", false, "", {}, kOnePixel, Verdict::Decode, Fate::Refused},
    {"Utf8StringBeforeTheLatin1String", {"STRING", "UTF8_STRING"}, "UTF8_STRING", false, "", {},
     kOnePixel, Verdict::Decode, Fate::Refused},
    {"PlainTextIsReadAsUtf8", {"STRING", "text/plain"}, "text/plain", false, "", {},
     kOnePixel, Verdict::Decode, Fate::Refused},
    {"StringAloneIsLatin1", {"image/png", "STRING"}, "STRING", true, "", {"image/png"},
     kOnePixel, Verdict::Decode, Fate::Shown},
    {"TextAloneIsLatin1", {"TEXT"}, "TEXT", true, "", {},
     kOnePixel, Verdict::Decode, Fate::Refused},
    {"Utf16TextIsNotReadButKeptAsItCame", {"text/uri-list", "text/plain;charset=utf-16"}, "", false,
     "text/plain;charset=utf-16", {},
     kOnePixel, Verdict::Decode, Fate::Refused},
    {"AListOfAddressesIsKeptAsItCame", {"image/x-emf", "text/uri-list"}, "", false, "text/uri-list", {},
     kOnePixel, Verdict::Decode, Fate::Refused},
    {"ATextThatIsReadIsNotKeptAsItCame", {"text/uri-list", "UTF8_STRING"}, "UTF8_STRING", false,
     "", {}, kOnePixel, Verdict::Decode, Fate::Refused},
};
// clang-format on

class ClipboardRules : public ::testing::TestWithParam<OfferCase> {};

TEST_P(ClipboardRules, OfferedFormatsAndBytesAreShownKeptOrRefused) {
    const OfferCase& row = GetParam();
    const std::optional<rules::TextTarget> text = rules::TextTargetOf(row.offered);
    EXPECT_EQ(text ? text->name : "", row.textTarget);
    if (text) {
        EXPECT_EQ(text->latin1, row.textIsLatin1);
    }

    EXPECT_EQ(rules::TextKeptAsItCame(row.offered).value_or(""), row.textKeptAsItCame);

    const std::vector<std::string> tried = rules::ImageTargetsBestFirst(row.offered, kReadable);
    EXPECT_EQ(tried, row.imagesTried);
    const Verdict verdict = rules::JudgeAnnouncedPicture(
        row.picture.announced, row.picture.bytes,
        rules::PictureLimitBytes(row.picture.allocationLimitMegabytes));
    EXPECT_EQ(verdict, row.verdict);
    const Fate fate = tried.empty()                ? Fate::Refused
                      : verdict == Verdict::Decode ? Fate::Shown
                                                   : Fate::KeptOnly;
    EXPECT_EQ(fate, row.fate);
}

INSTANTIATE_TEST_SUITE_P(Offers, ClipboardRules, ::testing::ValuesIn(kOffers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
