#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace UITemplate {

// A JSON value as it is written: an object keeps every member in text order, a repeated name
// included, so that a reader can apply the members one by one as they stand.
struct JsonMember;

struct JsonNode {
    enum class Type { Null, Boolean, Number, String, Array, Object };

    Type Kind = Type::Null;
    bool Boolean = false;
    // A number written without a fraction or an exponent.
    bool IsInteger = false;
    // A string's value, or a number as written.
    std::string Text;
    // A vector of a type that is still incomplete here; a pair of it would not compile everywhere.
    std::vector<JsonMember> Members;
    // The elements of an array are not kept: no stored record holds a list. Nor are the members of
    // objects nested deeper than this, so that no text can make the tree deep enough to overflow
    // the stack.
    static constexpr size_t MaxDepth = 16;

    // Nothing for a text that is not exactly one JSON value; error then says why.
    static std::optional<JsonNode> Parse(std::string_view text, std::string& error);
    // Whether objects and arrays in text nest deeper than depth, brackets inside strings aside.
    // Checks any text, JSON or not.
    static bool NestsDeeperThan(std::string_view text, size_t depth);
};

struct JsonMember {
    std::string Name;
    JsonNode Value;
};

} // namespace UITemplate
