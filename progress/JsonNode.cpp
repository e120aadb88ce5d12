/*
 * Parses JSON text into a JsonNode tree straight from the parser's events, without building the
 * library's own document first. TreeBuilder keeps a stack of the open objects; a key adds an empty
 * member to the innermost one and the next value event fills it through Slot. While _skipDepth is
 * above zero nothing is stored, and starts and ends just move the counter until it is back at
 * zero. NestsDeeperThan works apart from this, on the raw characters.
 */
#include "progress/JsonNode.h"

#include <nlohmann/json.hpp>

namespace UITemplate {

namespace {

using Json = nlohmann::json;

// Builds the tree from the parser's events. Inside an array, or an object too deep to keep, the
// events are only counted, to find where it ends.
class TreeBuilder : public nlohmann::json_sax<Json> {
public:
    std::optional<JsonNode> Root;
    std::string Error;

    bool null() override { return Place(JsonNode{}); }
    bool boolean(bool value) override {
        JsonNode node = Of(JsonNode::Type::Boolean);
        node.Boolean = value;
        return Place(std::move(node));
    }
    // The text is made again from the parsed 64-bit value. An integer too large for 64 bits
    // arrives as number_float instead and so is not marked IsInteger.
    bool number_integer(number_integer_t value) override { return PlaceInteger(std::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override { return PlaceInteger(std::to_string(value)); }
    // Keeps the written digits and ignores the parsed double, so that a reader wanting a float
    // rounds once, from the text.
    bool number_float(number_float_t, const string_t& written) override {
        return PlaceText(JsonNode::Type::Number, written);
    }
    bool string(string_t& value) override { return PlaceText(JsonNode::Type::String, std::move(value)); }
    // JSON text has no binary values; the override is there because the interface is abstract.
    bool binary(binary_t&) override { return true; }

    bool start_object(std::size_t) override {
        if (_skipDepth > 0) return Skip(+1);
        // The slot is filled before the depth test, so an object one level too deep, the 17th
        // counting the root as the first, still appears as an Object, with no members.
        JsonNode* object = Slot();
        object->Kind = JsonNode::Type::Object;
        if (_open.size() == JsonNode::MaxDepth) return Skip(+1);
        _open.push_back(object);
        return true;
    }
    bool key(string_t& name) override {
        // Growing this vector may move earlier siblings, but those are finished; the pointers in
        // _open lead to the object itself and its ancestors, which are stored elsewhere.
        if (_skipDepth == 0) _open.back()->Members.push_back({std::move(name), JsonNode{}});
        return true;
    }
    bool end_object() override {
        if (_skipDepth > 0) return Skip(-1);
        _open.pop_back();
        return true;
    }
    bool start_array(std::size_t) override {
        // An array is recorded by its kind and then skipped whole. For {"a":[{"b":1}]} the counter
        // goes 1, 2, 1, 0, and the key b and its value are ignored on the way.
        if (_skipDepth == 0) Slot()->Kind = JsonNode::Type::Array;
        return Skip(+1);
    }
    bool end_array() override { return Skip(-1); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& problem) override {
        Error = problem.what();
        return false;
    }

private:
    // Where the next value goes: the root, or the member whose name was read last.
    JsonNode* Slot() {
        // With an object open, back() relies on key() having run first, which JSON's grammar
        // guarantees.
        if (_open.empty()) return &Root.emplace();
        return &_open.back()->Members.back().Value;
    }
    bool Place(JsonNode value) {
        if (_skipDepth == 0) *Slot() = std::move(value);
        return true;
    }
    static JsonNode Of(JsonNode::Type kind) {
        JsonNode node;
        node.Kind = kind;
        return node;
    }
    bool PlaceText(JsonNode::Type kind, std::string text) {
        JsonNode node = Of(kind);
        node.Text = std::move(text);
        return Place(std::move(node));
    }
    bool PlaceInteger(std::string written) {
        JsonNode node = Of(JsonNode::Type::Number);
        node.IsInteger = true;
        node.Text = std::move(written);
        return Place(std::move(node));
    }
    bool Skip(int step) {
        _skipDepth += step;
        return true;
    }

    // The objects being read, outermost first; each points into its parent's last member, which
    // stays put while the object is open.
    std::vector<JsonNode*> _open;
    int _skipDepth = 0;
};

} // namespace

std::optional<JsonNode> JsonNode::Parse(std::string_view text, std::string& error) {
    TreeBuilder builder;
    if (!Json::sax_parse(text.begin(), text.end(), &builder)) {
        error = builder.Error;
        return std::nullopt;
    }
    return std::move(builder.Root);
}

bool JsonNode::NestsDeeperThan(std::string_view text, size_t depth) {
    size_t open = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // An escape covers exactly one character, so a quote after a backslash does not end
            // the string, while a quote after two backslashes does.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            // With depth 1, [] passes and the second bracket of [[ returns true at once. Bracket
            // kinds are not matched against each other, and a stray closing one at level zero is
            // ignored.
            if (++open > depth) return true;
        } else if ((c == '}' || c == ']') && open > 0) {
            --open;
        }
    }
    return false;
}

} // namespace UITemplate
