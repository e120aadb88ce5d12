// EscapeURL on any bytes: only link-safe characters come out, a space as %20, and decoding the
// escapes gives the input back.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzSetup.h"
#include "services/Utilities.h"

namespace {

// Aborts so that the fuzzer records the input as a crash; unlike assert, it also works with NDEBUG
// defined.
void Check(bool holds) {
    if (!holds) std::abort();
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1; // upper-case digits are never written
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSetup::Prepare("escapeurl");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string escaped = UITemplate::Utilities::EscapeURL(input);
    std::string decoded;
    for (size_t i = 0; i < escaped.size(); ++i) {
        const char c = escaped[i];
        // Bytes from 128 up fail whether char is signed or not: they are negative or above 126.
        Check(c > 32 && c < 127 && c != '+' && c != '&' && c != '=' && c != '?' && c != '#');
        if (c != '%') {
            decoded += c;
            continue;
        }
        // Both digits must exist: for "%2" the test is 2 < 2 and fails.
        Check(i + 2 < escaped.size());
        const int high = HexValue(escaped[i + 1]), low = HexValue(escaped[i + 2]);
        Check(high >= 0 && low >= 0);
        // For "%2f" this gives 2 * 16 + 15 = 47, the slash.
        decoded += static_cast<char>(high * 16 + low);
        i += 2;
    }
    Check(decoded == input);
    const size_t spaces = std::count(input.begin(), input.end(), ' ');
    size_t twenties = 0;
    for (size_t at = escaped.find("%20"); at != std::string::npos; at = escaped.find("%20", at + 3)) ++twenties;
    // A literal "%20" in the input does not upset the count: its percent sign must itself be
    // escaped, giving "%2520", which contains no "%20".
    Check(twenties == spaces);
    return 0;
}
