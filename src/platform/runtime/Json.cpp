/*
 * Turns JSON text into `Value` trees and back. For decoding, the parser reports events to a
 * `Reader`, which keeps a stack of open containers and moves each finished one into its parent.
 * Encoding walks the tree recursively and appends to a single string. Both directions share one
 * depth limit.
 */
#include "platform/runtime/Json.h"

#include "platform/runtime/Error.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace quelmar {
namespace {

using Json = nlohmann::json;

constexpr std::size_t MAX_DEPTH = 128;

// Depth counts the containers around a value. The outermost value has depth 0, so one inside 128
// containers passes and one inside 129 raises the error.
void checkDepth(std::size_t depth)
{
    if (depth > MAX_DEPTH)
        throw Error("JSON is nested too deeply");
}

// Builds a value from the parser's events, with no document in between. Each event answers whether to go on.
class Reader final : public Json::json_sax_t {
public:
    Value result;

    bool null() override { return add({}); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(std::int64_t value) override { return add(value); }
    bool number_unsigned(std::uint64_t value) override
    {
        // 9223372036854775807 stays an integer; one more becomes a double and may lose its last
        // digits.
        return value <= INT64_MAX ? add(static_cast<std::int64_t>(value)) : add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return add(value); }
    bool string(std::string& text) override { return add(text); }
    bool binary(Json::binary_t&) override { return false; }

    bool start_array(std::size_t) override { return begin(List()); }
    bool start_object(std::size_t) override { return begin(Record()); }
    bool end_array() override { return end<List>(); }
    bool end_object() override { return end<Record>(); }
    bool key(std::string& name) override
    {
        // The name waits here until its value is complete. A nested container goes on top of the
        // stack and leaves it untouched.
        open.back().key = name;
        return true;
    }

    // Answering false makes `sax_parse` return false, which `decodeJson` turns into its own error.
    bool parse_error(std::size_t, const std::string&, const Json::exception&) override { return false; }

private:
    using Items = std::variant<List, Record>;

    struct Container {
        Items items;
        std::string key; // of a record's next field
    };

    bool begin(Items items)
    {
        checkDepth(open.size());
        open.push_back({std::move(items), {}});
        return true;
    }

    template <class Kind>
    bool end()
    {
        // Taken off the stack before `add`, which would otherwise put the container into itself
        // instead of its parent.
        Value finished = std::get<Kind>(std::move(open.back().items));
        open.pop_back();
        return add(std::move(finished));
    }

    // With nothing open the value is the whole result. In a record a repeated key keeps the last
    // value: {"a":1,"a":2} gives 2.
    bool add(Value value)
    {
        checkDepth(open.size());
        if (open.empty())
            result = std::move(value);
        else if (auto* list = std::get_if<List>(&open.back().items))
            list->push_back(std::move(value));
        else
            std::get<Record>(open.back().items).insert_or_assign(std::move(open.back().key), std::move(value));
        return true;
    }

    std::vector<Container> open; // the outermost first
};

void writeText(std::string& json, const std::string& text)
{
    const auto needsNoEscape = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    // Plain ASCII, the empty string included, is copied as it is; the rest goes through the
    // library's slower escaping.
    if (std::ranges::all_of(text, needsNoEscape)) {
        json += '"';
        json += text;
        json += '"';
    } else {
        json += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

// Puts the bracket in the place of the last item's comma.
void closeWith(std::string& json, char bracket)
{
    // An empty container still ends in its opening bracket, so nothing is removed.
    if (json.ends_with(','))
        json.pop_back();
    json += bracket;
}

void writeValue(std::string& json, const Value& value, std::size_t depth)
{
    checkDepth(depth);
    if (const auto boolean = value.boolean()) {
        json += *boolean ? "true" : "false";
    } else if (const auto integer = value.integer()) {
        json += std::to_string(*integer);
    } else if (const auto number = value.number()) {
        // The library keeps the fraction of a whole double, so 2.0 reads back as a double, and
        // writes NaN and the infinities as null.
        json += Json(*number).dump();
    } else if (const auto text = value.text()) {
        writeText(json, *text);
    } else if (const auto* list = value.list()) {
        json += '[';
        for (const auto& item : *list) {
            writeValue(json, item, depth + 1);
            json += ',';
        }
        closeWith(json, ']');
    } else if (const auto* record = value.record()) {
        json += '{';
        for (const auto& [key, item] : *record) {
            writeText(json, key);
            json += ':';
            writeValue(json, item, depth + 1);
            json += ',';
        }
        closeWith(json, '}');
    } else {
        json += "null";
    }
}

} // namespace

Value decodeJson(std::string_view text)
{
    Reader reader;
    // Text left over after the first value also counts as malformed. The depth error passes
    // through the parser unchanged.
    if (!Json::sax_parse(text, &reader))
        throw Error("Can't parse JSON");
    return std::move(reader.result);
}

std::optional<Value> tryDecodeJson(std::string_view text)
{
    try {
        return decodeJson(text);
    } catch (const Error&) {
        return std::nullopt;
    }
}

std::string encodeJson(const Value& value)
{
    std::string json;
    writeValue(json, value, 0);
    return json;
}

} // namespace quelmar
