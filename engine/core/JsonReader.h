#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"

namespace engine {

// Reads the members of one object of authored data (the colour table, a level pack, the app's
// identity, the language list). A member that is absent leaves its target as it is; one of the
// wrong kind leaves it too and writes one log line, "<where>: <member> is not <kind>; keeping the
// default" (none when `where` is empty, for a caller that reports a whole entry itself). Every
// read answers whether the target was written.
class JsonReader {
public:
    JsonReader(const nlohmann::json& object, std::string where) : _object(object), _where(std::move(where)) {}

    bool Text(const char* member, std::string& target) const;
    // A whole number in the 32-bit range.
    bool Int(const char* member, std::int32_t& target) const;
    // Four numbers, red, green, blue and alpha.
    bool Colour(const char* member, Color& target) const;

    // The colour written as four numbers, or nothing.
    static std::optional<Color> ColourOf(const nlohmann::json& value);
    // Writes the log line for a member that is there but unusable.
    void Complain(const char* member, const std::string& problem) const;

private:
    // The member when it is there and of the kind; a member of another kind is complained about.
    const nlohmann::json* Find(const char* member, bool (nlohmann::json::*isKind)() const noexcept,
                               const char* problem) const;

    const nlohmann::json& _object;
    std::string _where;
};

} // namespace engine
