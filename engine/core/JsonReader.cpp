/*
 * Reads typed members out of a JSON object into variables that already hold their defaults. Each
 * read goes through Find, which checks presence and kind, and then tests the value further where
 * the kind alone is not enough. The target is assigned last, so a refused value leaves no partial
 * result.
 */
#include "engine/core/JsonReader.h"

#include <limits>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Expects an integer. Unsigned values are compared as unsigned because a huge one would wrap when
// read as signed: 18446744073709551615 would become -1 and seem to fit.
bool FitsInt32(const nlohmann::json& number) {
    if (number.is_number_unsigned()) return number.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max();
    const std::int64_t value = number.get<std::int64_t>();
    return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
}

} // namespace

// Takes the kind test as a pointer to a json member function. The result points into `_object`, so
// it is valid no longer than that json value.
const nlohmann::json* JsonReader::Find(const char* member, bool (nlohmann::json::*isKind)() const noexcept,
                                      const char* problem) const {
    if (!_object.is_object()) return nullptr;
    const auto it = _object.find(member);
    if (it == _object.end()) return nullptr;
    if (!((*it).*isKind)()) {
        Complain(member, problem);
        return nullptr;
    }
    return &*it;
}

void JsonReader::Complain(const char* member, const std::string& problem) const {
    if (_where.empty()) return;
    Log::Write(_where + ": " + member + " " + problem + "; keeping the default");
}

bool JsonReader::Text(const char* member, std::string& target) const {
    const nlohmann::json* value = Find(member, &nlohmann::json::is_string, "is not a text");
    if (!value) return false;
    target = value->get<std::string>();
    return true;
}

bool JsonReader::Int(const char* member, std::int32_t& target) const {
    const nlohmann::json* value = Find(member, &nlohmann::json::is_number_integer, "is not a whole number");
    if (!value) return false;
    if (!FitsInt32(*value)) {
        Complain(member, "is out of the 32-bit range");
        return false;
    }
    target = static_cast<std::int32_t>(value->get<std::int64_t>());
    return true;
}

bool JsonReader::Colour(const char* member, Color& target) const {
    const nlohmann::json* value = Find(member, &nlohmann::json::is_array, "is not a colour of four numbers");
    if (!value) return false;
    // Find has only established that this is an array; the length and the channels are tested
    // here, so [1, 0, 0] gets the same complaint as a string.
    const std::optional<Color> colour = ColourOf(*value);
    if (!colour) {
        Complain(member, "is not a colour of four numbers");
        return false;
    }
    target = *colour;
    return true;
}

std::optional<Color> JsonReader::ColourOf(const nlohmann::json& value) {
    if (!value.is_array() || value.size() != 4) return std::nullopt;
    float channels[4];
    for (size_t i = 0; i < 4; ++i) {
        if (!value[i].is_number()) return std::nullopt;
        channels[i] = value[i].get<float>();
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace engine
