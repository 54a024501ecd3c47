/*
 * Turns decoded JSON into GUI values by walking it from the outside in. A list is rebuilt element
 * by element. An object with a single field is first offered to `taggedValue`, and the walk goes
 * on into its fields only when its key is no known tag.
 */
#include "local/steps/GuiValues.h"

#include "local/steps/Step.h"
#include "platform/gui/Font.h"

namespace quelmar::host {
namespace {

constexpr std::pair<std::string_view, Font> FONTS[]{
    {"Legacy", Font::Legacy}, {"Arial", Font::Arial},       {"ArialBold", Font::ArialBold},
    {"Sans", Font::Sans},     {"SansBold", Font::SansBold},
};

template <std::size_t Count>
std::array<double, Count> numbers(const std::string& tag, const Value& value)
{
    const List* list = value.list();
    // The size and the kind of each element are checked before the transform below dereferences
    // `number()`. Two numbers under "rgb" are refused with "takes a list of 3 numbers".
    if (!list || list->size() != Count || !std::ranges::all_of(*list, [](const Value& v) { return !!v.number(); }))
        throw StepError('"' + tag + "\" takes a list of " + std::to_string(Count) + " numbers");
    std::array<double, Count> found{};
    std::ranges::transform(*list, found.begin(), [](const Value& v) { return *v.number(); });
    return found;
}

Font fontNamed(const Value& value)
{
    for (const auto& [name, font] : FONTS) {
        if (value.text() == name)
            return font;
    }
    throw StepError("there is no font named " + value.toText());
}

std::optional<Value> taggedValue(const std::string& tag, const Value& content)
{
    if (tag == "rgb")
        return std::apply(Color::rgb, numbers<3>(tag, content));
    if (tag == "dim2")
        return std::make_from_tuple<Dim2>(numbers<4>(tag, content));
    if (tag == "font")
        return fontNamed(content);
    return std::nullopt;
}

} // namespace

Value withGuiValues(const Value& json)
{
    if (const List* list = json.list()) {
        List converted;
        std::ranges::transform(*list, std::back_inserter(converted), withGuiValues);
        return converted;
    }
    if (!json.record())
        return json;

    Record record = *json.record();
    if (record.size() == 1) {
        // {"rgb": [255, 128, 0]} becomes a colour here, while the same field beside a second one
        // stays part of a plain record.
        if (auto typed = taggedValue(record.begin()->first, record.begin()->second))
            return *std::move(typed);
    }
    for (auto& [key, field] : record)
        field = withGuiValues(field);
    return record;
}

} // namespace quelmar::host
