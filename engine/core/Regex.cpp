/*
 * Keeps one compiled PCRE2 pattern together with the context and match data that its searches
 * reuse. Find overwrites the match data and Group reads offsets back from it, so groups must be
 * read before the next Find. A failed compile or search leaves its message in _lastError.
 */
#include "engine/core/Regex.h"

#include <cassert>

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace engine {

struct Regex::Handles {
    pcre2_code* Code = nullptr;
    pcre2_match_context* Context = nullptr;
    pcre2_match_data* Data = nullptr;
};

namespace {
std::string ErrorMessage(int code) {
    PCRE2_UCHAR buffer[256];
    if (pcre2_get_error_message(code, buffer, sizeof buffer) < 0) return "error " + std::to_string(code);
    return reinterpret_cast<const char*>(buffer);
}
} // namespace

Regex::Regex(std::string_view pattern, bool dotAll, uint32_t matchLimit, uint32_t depthLimit) : _handles(new Handles) {
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    _handles->Code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), dotAll ? PCRE2_DOTALL : 0,
                                   &error, &errorOffset, nullptr);
    // In a build without asserts the object lives on with a null Code, and Find then answers
    // Failed.
    assert(_handles->Code && "the pattern does not compile");
    if (!_handles->Code) {
        _lastError = ErrorMessage(error);
        return;
    }
    // Without a JIT (or on a machine where it cannot run) the interpreter serves, with the same limits.
    pcre2_jit_compile(_handles->Code, PCRE2_JIT_COMPLETE);
    _handles->Context = pcre2_match_context_create(nullptr);
    pcre2_set_match_limit(_handles->Context, matchLimit);
    pcre2_set_depth_limit(_handles->Context, depthLimit);
    // Sized from the pattern: one offset pair for the whole match and one for each capture group.
    _handles->Data = pcre2_match_data_create_from_pattern(_handles->Code, nullptr);
}

Regex::~Regex() {
    pcre2_match_data_free(_handles->Data);
    pcre2_match_context_free(_handles->Context);
    pcre2_code_free(_handles->Code);
    delete _handles;
}

Regex::Result Regex::Find(std::string_view subject, size_t from) {
    if (!_handles->Code) return Result::Failed;
    // A view of no text may have no address; PCRE2 wants one even for zero bytes.
    const char* bytes = subject.data() ? subject.data() : "";
    const int rc = pcre2_match(_handles->Code, reinterpret_cast<PCRE2_SPTR>(bytes), subject.size(), from, 0,
                               _handles->Data, _handles->Context);
    // PCRE2_ERROR_NOMATCH is negative too, so it must be told apart before the general error test.
    if (rc == PCRE2_ERROR_NOMATCH) return Result::NoMatch;
    if (rc < 0) {
        _lastError = ErrorMessage(rc);
        return Result::Failed;
    }
    return Result::Match;
}

Regex::Span Regex::Group(int index) const {
    if (index < 0 || static_cast<uint32_t>(index) >= pcre2_get_ovector_count(_handles->Data)) return {};
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(_handles->Data);
    // Offsets lie in pairs: group 2 has its begin in entry 4 and its end in entry 5.
    const PCRE2_SIZE begin = ovector[2 * index], end = ovector[2 * index + 1];
    // An end before its begin would make Span::Length wrap round to a huge size.
    if (begin == PCRE2_UNSET || end == PCRE2_UNSET || end < begin) return {};
    return {begin, end};
}

} // namespace engine
