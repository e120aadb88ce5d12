#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// A pattern compiled once with PCRE2 (and its JIT where the library has one), matched with a
// limit on the work and on the depth of each match, so that no subject can make a match run away.
// Subjects are bytes: a pattern whose delimiters are ASCII cuts UTF-8 only between code points,
// and malformed text cannot make a match fail. Not for use from two threads at once.
class Regex {
public:
    // Byte offsets into the subject; empty for a group that took no part in the match.
    struct Span {
        size_t Begin = 0, End = 0;
        size_t Length() const { return End - Begin; }
    };
    enum class Result { Match, NoMatch, Failed };

    // Backtracking points of one match. A lazy label of some thousands of characters needs one
    // each; a run of 100,000 digits after "size=" with no tag end costs milliseconds at this limit
    // and seconds at a hundred times it.
    static constexpr uint32_t DefaultMatchLimit = 20'000;
    static constexpr uint32_t DefaultDepthLimit = 10'000;

    // dotAll: "." matches a line break as well. The pattern is the program's own: it must compile.
    Regex(std::string_view pattern, bool dotAll, uint32_t matchLimit = DefaultMatchLimit,
          uint32_t depthLimit = DefaultDepthLimit);
    ~Regex();
    Regex(const Regex&) = delete;
    Regex& operator=(const Regex&) = delete;

    // The first match that starts at or after `from`. Failed: a limit was reached or the library
    // reported an error, described by LastError.
    Result Find(std::string_view subject, size_t from);
    // Of the last match found.
    Span Group(int index) const;
    const std::string& LastError() const { return _lastError; }

    // Calls visit(*this) for each match from left to right, the next search starting behind the
    // previous match. False when a search failed; the matches before it were visited.
    template <class Visit> bool ForEachMatch(std::string_view subject, Visit&& visit) {
        for (size_t from = 0; from <= subject.size();) {
            const Result result = Find(subject, from);
            if (result == Result::NoMatch) return true;
            if (result == Result::Failed) return false;
            visit(*this);
            const Span whole = Group(0);
            from = whole.End > whole.Begin ? whole.End : whole.End + 1;
        }
        return true;
    }

private:
    struct Handles;
    Handles* _handles;
    std::string _lastError;
};

} // namespace engine
