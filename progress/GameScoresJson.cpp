/*
 * Turns the player record into JSON text and back, driven by two tables: one for the record, one
 * for the play record nested in it. Each row ties a member name to a value type, a writer and an
 * applier. Writing walks a table in row order. Reading parses the text into a tree, checks every
 * known member against its row, and only then applies the values in text order through the
 * record's setters. The caller's choice of read decides whether a wrong type refuses the whole
 * text or just skips that member.
 */
#include "progress/GameScoresJson.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/math/FloatText.h"
#include "localisation/MultiLanguageManager.h"
#include "progress/GameScores.h"
#include "progress/JsonNode.h"

namespace UITemplate {

namespace {

using Type = JsonNode::Type;

// What a stored member's value must be.
enum class ValueType { Boolean, Integer, Single, LanguageCode, Date, PlayRecord };

// One stored member: its name, its type, how it is written and how a value of its type is
// applied. The order of a table is the order of the written text.
template <class Target>
struct Member {
    std::string_view Name;
    // Fits checks a value against this type before Apply runs. The two must agree, because the
    // appliers dereference the parsed value without testing it.
    ValueType Type;
    void (*Write)(const Target& target, std::string& out);
    void (*Apply)(Target& target, const JsonNode& value);
};

void AppendString(std::string& out, std::string_view value) {
    // Indent -1 keeps the text on one line, and false leaves non-ASCII characters as UTF-8 instead
    // of escaping them. With the replace handler, invalid UTF-8 becomes the replacement character;
    // the default handler would throw in the middle of a save.
    out += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void AppendBool(std::string& out, bool value) { out += value ? "true" : "false"; }

void AppendInt(std::string& out, int value) { out += std::to_string(value); }

// The shortest text that reads back as the same float, always with a point or an exponent.
void AppendFloat(std::string& out, float value) {
    assert(std::isfinite(value) && "JSON has no infinity or NaN");
    const std::string written = engine::ShortestFloatText(value);
    out += written;
    // A text such as "5" becomes "5.0", so the member still looks like a fraction to whoever reads
    // it; "0.25" or one with an exponent stays as it is.
    if (written.find_first_of(".e") == std::string::npos) out += ".0";
}

// A number's whole text read as T; nothing when it does not fit in T.
template <class T>
std::optional<T> NumberAs(const std::string& text) {
    T number{};
    const char* end = text.data() + text.size();
    std::from_chars_result read;
    // The type picks the reader at compile time; both report where they stopped and whether the
    // number was out of range.
    if constexpr (std::is_floating_point_v<T>) read = engine::ReadFloat(text.data(), end, number);
    else read = std::from_chars(text.data(), end, number);
    const auto [stop, error] = read;
    // Stopping early counts as failure too: "12.5" read as an int would stop at the point and
    // otherwise pass as 12.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

// A number beyond int, such as 2147483648, gives nothing instead of wrapping round.
std::optional<int> Integer(const JsonNode& value) {
    if (value.Kind != Type::Number || !value.IsInteger) return std::nullopt;
    return NumberAs<int>(value.Text);
}

// Any JSON number inside the float range, rounded to the nearest float.
std::optional<float> Single(const JsonNode& value) {
    if (value.Kind != Type::Number) return std::nullopt;
    return NumberAs<float>(value.Text);
}

std::optional<DateTime> Date(const JsonNode& value) {
    if (value.Kind != Type::String) return std::nullopt;
    return DateTime::ParseIso(value.Text);
}

// The gate before every Apply: true here means that the matching Integer, Single or Date call in
// the applier yields a value. For a play record only the outer shape is judged; its own members
// are checked one by one in WrongMembers and ApplyAll.
bool Fits(ValueType type, const JsonNode& value) {
    switch (type) {
    case ValueType::Boolean: return value.Kind == Type::Boolean;
    case ValueType::Integer: return Integer(value).has_value();
    case ValueType::Single: return Single(value).has_value();
    // The language rule applies here too: a code that could not name a dictionary is no record.
    case ValueType::LanguageCode: return value.Kind == Type::String && MultiLanguage::MultiLanguageManager::IsLanguageCode(value.Text);
    case ValueType::Date: return Date(value).has_value();
    case ValueType::PlayRecord: return value.Kind == Type::Null || value.Kind == Type::Object;
    }
    return false;
}

// Row order is the written order. In a new row the value type has to match the reader its applier
// dereferences: an Integer row goes with *Integer(value), a Single row with *Single(value).
const Member<QuandleGamePlaySave> PlayMembers[] = {
    {"TimeCRunning", ValueType::Single,
     [](const QuandleGamePlaySave& play, std::string& out) { AppendFloat(out, play.TimeCRunning); },
     [](QuandleGamePlaySave& play, const JsonNode& value) { play.TimeCRunning = *Single(value); }},
    {"NumberItemInRow", ValueType::Integer,
     [](const QuandleGamePlaySave& play, std::string& out) { AppendInt(out, play.NumberItemInRow); },
     [](QuandleGamePlaySave& play, const JsonNode& value) { play.NumberItemInRow = *Integer(value); }},
    {"TotalItem", ValueType::Integer,
     [](const QuandleGamePlaySave& play, std::string& out) { AppendInt(out, play.TotalItem); },
     [](QuandleGamePlaySave& play, const JsonNode& value) { play.TotalItem = *Integer(value); }},
    {"Correct", ValueType::Integer,
     [](const QuandleGamePlaySave& play, std::string& out) { AppendInt(out, play.Correct()); },
     [](QuandleGamePlaySave& play, const JsonNode& value) { play.SetCorrect(*Integer(value)); }},
    {"Incorrect", ValueType::Integer,
     [](const QuandleGamePlaySave& play, std::string& out) { AppendInt(out, play.Incorrect()); },
     [](QuandleGamePlaySave& play, const JsonNode& value) { play.SetIncorrect(*Integer(value)); }},
};

// Folds only the ASCII letters A to Z, so the result does not depend on the locale: "bestscore"
// matches "BestScore". Names of different length never match, since both ends are passed to
// std::equal.
bool SameName(std::string_view a, std::string_view b) {
    const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return lower(x) == lower(y); });
}

template <class Target>
const Member<Target>* Find(std::span<const Member<Target>> members, std::string_view name) {
    // A linear search is enough for tables this short. Null means that the name is not stored, and
    // callers skip it without an error.
    const auto found =
        std::find_if(members.begin(), members.end(), [&](const Member<Target>& m) { return SameName(m.Name, name); });
    return found == members.end() ? nullptr : &*found;
}

template <class Target>
void WriteObject(const Target& target, std::span<const Member<Target>> members, std::string& out) {
    out += '{';
    for (const Member<Target>& member : members) {
        // The loop holds references into the span itself, so only the first row has the address of
        // data(). Every later row gets a comma before it. Looping over copies would break this
        // test.
        if (&member != members.data()) out += ',';
        AppendString(out, member.Name);
        out += ':';
        member.Write(target, out);
    }
    out += '}';
}

// Every member of the wrong type, as paths such as "GamePlaySave.Correct", in text order.
template <class Target>
void WrongMembers(const JsonNode& object, std::span<const Member<Target>> members, const std::string& prefix,
                  std::vector<std::string>& wrong) {
    for (const auto& [name, value] : object.Members) {
        const Member<Target>* member = Find(members, name);
        if (!member) continue;
        // The path uses the table's spelling, not the text's: a wrong "gameplaysave" is reported
        // as "GamePlaySave".
        if (!Fits(member->Type, value)) wrong.push_back(prefix + std::string(member->Name));
        else if (member->Type == ValueType::PlayRecord && value.Kind == Type::Object)
            WrongMembers<QuandleGamePlaySave>(value, PlayMembers, prefix + std::string(member->Name) + ".", wrong);
    }
}

// A member of the wrong type is skipped and keeps its default.
template <class Target>
void ApplyAll(const JsonNode& object, std::span<const Member<Target>> members, Target& target) {
    // Text order decides, not table order, so if a name is repeated, the later fitting value
    // overwrites the earlier one. The type is tested again here because Read also comes this way
    // with wrong members still in the tree.
    for (const auto& [name, value] : object.Members) {
        const Member<Target>* member = Find(members, name);
        if (member && Fits(member->Type, value)) member->Apply(target, value);
    }
}

// Without an unfinished game the member is written as null, not left out; on reading, that null
// clears any play record the target holds.
void WritePlayRecord(const GameScores& record, std::string& out) {
    if (const QuandleGamePlaySave* play = record.GamePlaySave()) WriteObject<QuandleGamePlaySave>(*play, PlayMembers, out);
    else out += "null";
}

// A new play record is built from its defaults, as when a game starts, then filled in.
void ApplyPlayRecord(GameScores& record, const JsonNode& value) {
    if (value.Kind == Type::Null) {
        record.ClearSave();
        return;
    }
    // Filled in apart from the record, so the record never holds a half-read game. Members that
    // are absent or of the wrong type keep the defaults of a new QuandleGamePlaySave.
    QuandleGamePlaySave play;
    ApplyAll<QuandleGamePlaySave>(value, PlayMembers, play);
    // Continuing such a game would overflow or stall the puzzle: the rest of the record stays.
    if (const std::optional<std::string> impossible = play.WhyImpossible()) {
        engine::Log::Write("GameSave play record dropped: " + *impossible);
        // Clearing also removes a play record that the target held before the read. The drop shows
        // in the log only: the read result tells of wrong types, not of impossible values.
        record.ClearSave();
        return;
    }
    record.SetGamePlaySave(std::move(play));
}

// The names are the storage format. After a rename, the member in texts already stored would count
// as unknown and be skipped, leaving the default. The setters have side effects, so applying a row
// can also switch the language or the sound.
const Member<GameScores> RecordMembers[] = {
    {"LastSaveDate", ValueType::Date,
     [](const GameScores& record, std::string& out) { AppendString(out, record.LastSaveDate().ToIsoString()); },
     [](GameScores& record, const JsonNode& value) { record.SetLastSaveDate(*Date(value)); }},
    {"FromSave", ValueType::Boolean,
     [](const GameScores& record, std::string& out) { AppendBool(out, record.FromSave()); },
     [](GameScores& record, const JsonNode& value) { record.SetFromSave(value.Boolean); }},
    {"HasNewHighScore", ValueType::Boolean,
     [](const GameScores& record, std::string& out) { AppendBool(out, record.HasNewHighScore()); },
     [](GameScores& record, const JsonNode& value) { record.SetHasNewHighScore(value.Boolean); }},
    {"GamePlaySave", ValueType::PlayRecord, WritePlayRecord, ApplyPlayRecord},
    {"BestScore", ValueType::Integer,
     [](const GameScores& record, std::string& out) { AppendInt(out, record.BestScore()); },
     // A stored best is not a new one: loading keeps the stored flag, whichever member comes first.
     [](GameScores& record, const JsonNode& value) {
         const int best = *Integer(value);
         // A negative number is still a valid Integer and passes Fits, so the range is checked
         // here. On -5 the record keeps the best score it had.
         if (best < 0) {
             engine::Log::Write("GameSave best score dropped: " + std::to_string(best) + " is below 0");
             return;
         }
         // SetBestScore raises the flag for any different value. Loading 120 into a record with
         // best 0 and flag false would turn the flag true; putting the old value back undoes that.
         // If HasNewHighScore stands later in the text, its own row sets the flag afterwards.
         const bool stored = record.HasNewHighScore();
         record.SetBestScore(best);
         record.SetHasNewHighScore(stored);
     }},
    {"Language", ValueType::LanguageCode,
     [](const GameScores& record, std::string& out) { AppendString(out, record.Language()); },
     [](GameScores& record, const JsonNode& value) { record.SetLanguage(value.Text); }},
    {"IsSound", ValueType::Boolean,
     [](const GameScores& record, std::string& out) { AppendBool(out, record.IsSound()); },
     [](GameScores& record, const JsonNode& value) { record.SetIsSound(value.Boolean); }},
    {"IsMusic", ValueType::Boolean,
     [](const GameScores& record, std::string& out) { AppendBool(out, record.IsMusic()); },
     [](GameScores& record, const JsonNode& value) { record.SetIsMusic(value.Boolean); }},
};

} // namespace

// The language comes from the localisation manager by way of the record, so the text holds the
// code current at the time of the call.
std::string GameScoresJson::Write(const GameScores& record) {
    std::string out;
    WriteObject<GameScores>(record, RecordMembers, out);
    return out;
}

// Goes past the tables and setters, so a copy's age can be learnt without a GameScores to read it
// into. The parser's message is dropped: text that does not parse and text without a date both
// give nothing.
std::optional<DateTime> GameScoresJson::SavedAt(std::string_view text) {
    std::string error;
    const std::optional<JsonNode> root = JsonNode::Parse(text, error);
    if (!root || root->Kind != Type::Object) return std::nullopt;
    std::optional<DateTime> saved;
    // The last one stands, as when the whole text is read.
    for (const auto& [name, value] : root->Members)
        if (SameName(name, "LastSaveDate")) saved = Date(value);
    return saved;
}

// For {"BestScore":"x","IsSound":false} this switches the sound off, returns PartlyRead and sets
// error to "BestScore".
GameScoresJson::ReadResult GameScoresJson::Read(std::string_view text, GameScores& record, std::string& error) {
    return ReadMembers(text, record, error, MembersOfTheWrongType::KeepTheirDefaults);
}

// The same text here gives Unreadable with "member BestScore has the wrong type", and the sound
// switch is left alone.
GameScoresJson::ReadResult GameScoresJson::ReadWhole(std::string_view text, GameScores& record, std::string& error) {
    return ReadMembers(text, record, error, MembersOfTheWrongType::MakeItUnreadable);
}

GameScoresJson::ReadResult GameScoresJson::ReadMembers(std::string_view text, GameScores& record, std::string& error,
                                                       MembersOfTheWrongType wrongMembers) {
    // Blank text is sorted out before parsing, since to the parser it would be an error and not an
    // empty store. The four characters are the ones JSON counts as white space.
    if (text.find_first_not_of(" \t\n\r") == std::string_view::npos) return ReadResult::Nothing;
    const std::optional<JsonNode> root = JsonNode::Parse(text, error);
    if (!root) return ReadResult::Unreadable;
    if (root->Kind == Type::Null) return ReadResult::Nothing;
    if (root->Kind != Type::Object) {
        error = "not a JSON object";
        return ReadResult::Unreadable;
    }
    // Every value is checked before the first is applied, so a refused text has no side effects.
    std::vector<std::string> wrong;
    WrongMembers<GameScores>(*root, RecordMembers, "", wrong);
    if (!wrong.empty()) {
        // The string now collects the paths, so anything the caller left in it must go first. Two
        // wrong members give "BestScore, GamePlaySave.Correct".
        error.clear();
        for (const std::string& path : wrong) error += (error.empty() ? "" : ", ") + path;
        if (wrongMembers == MembersOfTheWrongType::MakeItUnreadable) {
            error = "member " + error + " has the wrong type";
            return ReadResult::Unreadable;
        }
    }
    // Reached with wrong members only under KeepTheirDefaults; ApplyAll skips those and applies
    // the rest.
    ApplyAll<GameScores>(*root, RecordMembers, record);
    return wrong.empty() ? ReadResult::Record : ReadResult::PartlyRead;
}

} // namespace UITemplate
