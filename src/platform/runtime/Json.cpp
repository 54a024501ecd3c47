#include "platform/runtime/Json.h"

#include "platform/runtime/Error.h"

#include <nlohmann/json.hpp>

namespace quelmar {
namespace {

using Json = nlohmann::json;

constexpr int MAX_DEPTH = 128;

void checkDepth(int depth)
{
    if (depth > MAX_DEPTH)
        throw Error("JSON is nested too deeply");
}

Value toValue(const Json& json)
{
    switch (json.type()) {
    case Json::value_t::boolean: return json.get<bool>();
    case Json::value_t::number_integer: return json.get<std::int64_t>();
    case Json::value_t::number_float: return json.get<double>();
    case Json::value_t::number_unsigned:
        return json.get<std::uint64_t>() <= INT64_MAX ? Value(json.get<std::int64_t>()) : Value(json.get<double>());
    case Json::value_t::string: return json.get<std::string>();
    case Json::value_t::array: {
        List list;
        for (const auto& item : json)
            list.push_back(toValue(item));
        return list;
    }
    case Json::value_t::object: {
        Record record;
        for (const auto& field : json.items())
            record[field.key()] = toValue(field.value());
        return record;
    }
    default: return {};
    }
}

Json toJson(const Value& value, int depth)
{
    checkDepth(depth);
    if (const auto boolean = value.boolean())
        return *boolean;
    if (const auto integer = value.integer())
        return *integer;
    if (const auto number = value.number())
        return *number;
    if (const auto text = value.text())
        return *text;

    Json json;
    if (const auto* list = value.list()) {
        json = Json::array();
        for (const auto& item : *list)
            json.push_back(toJson(item, depth + 1));
    } else if (const auto* record = value.record()) {
        json = Json::object();
        for (const auto& [key, item] : *record)
            json[key] = toJson(item, depth + 1);
    }
    return json;
}

} // namespace

Value decodeJson(std::string_view text)
{
    const auto boundDepth = [](int depth, Json::parse_event_t, Json&) {
        checkDepth(depth);
        return true;
    };
    const Json json = Json::parse(text, boundDepth, /*allow_exceptions=*/false);
    if (json.is_discarded())
        throw Error("Can't parse JSON");
    return toValue(json);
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
    return toJson(value, 0).dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace quelmar
