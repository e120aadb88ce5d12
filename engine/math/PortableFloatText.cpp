#include "engine/math/FloatText.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace engine {

namespace {

// A positive finite float as Digits x 10^Exponent with the fewest digits that read back as it.
struct Decimal {
    std::string Digits;
    int Exponent = 0; // of the first digit, as in scientific notation
};

bool ReadsBackAs(uint64_t digits, int exponent, float value) {
    const std::string text = std::to_string(digits) + "e" + std::to_string(exponent);
    return std::strtof(text.c_str(), nullptr) == value;
}

Decimal Shortest(float value) {
    for (int precision = 1;; ++precision) {
        char text[40];
        std::snprintf(text, sizeof text, "%.*e", precision - 1, static_cast<double>(value));
        uint64_t mantissa = 0;
        const char* c = text;
        for (; *c != 'e'; ++c)
            if (*c != '.') mantissa = mantissa * 10 + static_cast<uint64_t>(*c - '0');
        const int exponent = std::atoi(c + 1) - (precision - 1);
        // The nearest decimal of this length comes first; next to a power of two the one above or
        // below can still land in the wider half of the float's interval when the nearest misses.
        for (const uint64_t candidate : {mantissa, mantissa + 1, mantissa - 1}) {
            if (candidate == 0 || !ReadsBackAs(candidate, exponent, value)) continue;
            std::string digits = std::to_string(candidate);
            const int first = exponent + static_cast<int>(digits.size()) - 1;
            while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
            return {digits, first};
        }
    }
}

std::string Scientific(const Decimal& d) {
    std::string text(1, d.Digits[0]);
    if (d.Digits.size() > 1) text += "." + d.Digits.substr(1);
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "e%c%02d", d.Exponent < 0 ? '-' : '+', std::abs(d.Exponent));
    return text + exponent;
}

std::string Fixed(const Decimal& d, float value) {
    const int count = static_cast<int>(d.Digits.size());
    if (d.Exponent < 0) return "0." + std::string(static_cast<size_t>(-d.Exponent - 1), '0') + d.Digits;
    if (d.Exponent < count - 1)
        return d.Digits.substr(0, static_cast<size_t>(d.Exponent + 1)) + "." +
               d.Digits.substr(static_cast<size_t>(d.Exponent + 1));
    // A whole number is written with its exact digits, not the shortest ones padded with zeros.
    char text[48];
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
    return text;
}

size_t FixedLength(const Decimal& d) {
    const int count = static_cast<int>(d.Digits.size());
    if (d.Exponent < 0) return static_cast<size_t>(1 - d.Exponent + count);
    if (d.Exponent < count - 1) return static_cast<size_t>(count + 1);
    return static_cast<size_t>(d.Exponent + 1);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool StartsWithWord(std::string_view text, std::string_view word) {
    if (text.size() < word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i)
        if ((text[i] | 0x20) != word[i]) return false;
    return true;
}

// How many characters at the front of text std::from_chars would take as a number; 0 if none.
size_t NumberLength(std::string_view text) {
    size_t at = !text.empty() && text[0] == '-' ? 1 : 0;
    const std::string_view rest = text.substr(at);
    if (StartsWithWord(rest, "infinity")) return at + 8;
    if (StartsWithWord(rest, "inf")) return at + 3;
    if (StartsWithWord(rest, "nan")) {
        at += 3;
        size_t end = at;
        if (end < text.size() && text[end] == '(') {
            ++end;
            while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) ++end;
            if (end < text.size() && text[end] == ')') return end + 1;
        }
        return at;
    }
    size_t digits = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at) ++digits;
    if (at < text.size() && text[at] == '.')
        for (++at; at < text.size() && IsDigit(text[at]); ++at) ++digits;
    if (digits == 0) return 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        if (exponent < text.size() && IsDigit(text[exponent])) {
            while (exponent < text.size() && IsDigit(text[exponent])) ++exponent;
            at = exponent;
        }
    }
    return at;
}

template <class T>
std::from_chars_result Read(const char* first, const char* last, T& value, T (*parse)(const char*, char**)) {
    const size_t length = NumberLength(std::string_view(first, static_cast<size_t>(last - first)));
    if (length == 0) return {first, std::errc::invalid_argument};
    const std::string text(first, length);
    errno = 0;
    const T parsed = parse(text.c_str(), nullptr);
    // Like std::from_chars, a number too large or too small for T is refused, a subnormal taken.
    if (errno == ERANGE && (std::isinf(parsed) || parsed == 0)) return {first + length, std::errc::result_out_of_range};
    value = parsed;
    return {first + length, std::errc{}};
}

} // namespace

std::string PortableShortestFloatText(float value) {
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) return sign + "nan";
    if (std::isinf(value)) return sign + "inf";
    if (value == 0.0f) return sign + "0";
    const float magnitude = std::fabs(value);
    const Decimal shortest = Shortest(magnitude);
    const std::string scientific = Scientific(shortest);
    // The shorter form wins; a tie goes to the fixed one.
    return sign + (FixedLength(shortest) <= scientific.size() ? Fixed(shortest, magnitude) : scientific);
}

std::from_chars_result PortableReadFloat(const char* first, const char* last, float& value) {
    return Read<float>(first, last, value, std::strtof);
}

std::from_chars_result PortableReadFloat(const char* first, const char* last, double& value) {
    return Read<double>(first, last, value, std::strtod);
}

} // namespace engine
