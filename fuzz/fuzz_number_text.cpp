// Any text read as a number: never a crash, and blanks anywhere never change the value.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = platform::NumberFromText(text);
    if (std::isnan(value)) std::abort();  // a text gives a number or 0, never "not a number"
    std::string spaced;
    for (char c : text) {
        spaced.push_back(c);
        spaced.push_back(' ');
    }
    const double again = platform::NumberFromText(spaced);
    if (again != value) std::abort();
    return 0;
}
