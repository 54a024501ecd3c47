/*
 * Builds the controls for filtering and wrapping, and answers the questions that the tabs ask of
 * them. A checkbox or the text box first stores its new state here and then fires an event, so a
 * listener that calls a filter gets the new answer. The group for logs and the one for scripts are
 * shown in turn, while the text row belongs to the area itself and serves whichever group is
 * shown.
 */
#include "Modules/DeveloperConsoleModule/Options.h"

#include "Modules/DeveloperConsoleModule/Effects.h"

namespace quelmar::console {
namespace {

constexpr double ROW_HEIGHT = Style::CheckboxSize;
constexpr double MARGIN = 4;
constexpr double FIRST_ROW_TEXT = 2;
constexpr double SECOND_ROW = 32;
constexpr int TEXT_SIZE = 18;
constexpr double SMALLEST_BOX_WIDTH = 150;
constexpr Color FILTERING_COLOR{0, 0.5, 0};

// Changes only the letters A to Z. Other bytes pass unchanged, so accented letters match only in
// the same case.
char lowerCase(char letter)
{
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

Ref<TextLabel> makeCaption(const Primitives& make, const std::string& name, const std::string& text, Vec2 position,
                           double width)
{
    return make.InvisibleTextLabel({
        prop::Name = name,
        prop::Position = Dim2::pixels(position),
        prop::Size = {0, width, 0, ROW_HEIGHT},
        prop::Text = text,
        prop::FontSize = TEXT_SIZE,
    });
}

// The visibility of the inner patch is the checkbox's only state. A click flips it and passes the
// new value to the handler; the handler is not called for the initial state, so `isTicked` must
// agree with the option it stands for.
Ref<Frame> createCheckbox(const Primitives& make, double left, const Color& color, bool isTicked,
                          std::function<void(bool)> onToggle)
{
    const auto border = [&](const Dim2& position, const Dim2& size) {
        return make.OpaqueFrame({
            prop::Name = "Border",
            prop::BackgroundColor = color,
            prop::Position = position,
            prop::Size = size,
        });
    };
    const auto check = make.OpaqueFrame({
        prop::Name = "Check",
        prop::BackgroundColor = color,
        prop::Visible = isTicked,
        prop::Position = {0, 4, 0, 4},
        prop::Size = {1, -8, 1, -8},
    });
    const auto button = make.Button({
        prop::Name = "Button",
        prop::Position = {0, 2, 0, 2},
        prop::Size = {1, -4, 1, -4},
        check,
    });
    addColorEffect(make.client, button);
    button->Clicked.connect([check, onToggle = std::move(onToggle)] {
        check->Visible = !check->Visible;
        onToggle(check->Visible);
    });
    // Four strips, each two pixels thick, make the border, and the button is inset by the same two
    // pixels to leave them uncovered.
    return make.FolderFrame({
        prop::Name = "Checkbox",
        prop::Position = {0, left, 0, MARGIN},
        prop::Size = {0, Style::CheckboxSize, 0, Style::CheckboxSize},
        border({0, 0, 0, 0}, {1, 0, 0, 2}),
        border({0, 0, 1, -2}, {1, 0, 0, 2}),
        border({0, 0, 0, 0}, {0, 2, 1, 0}),
        border({1, -2, 0, 0}, {0, 2, 1, 0}),
        button,
    });
}

} // namespace

// Both groups start hidden, until setShownOptionTypes picks one. The handlers made here capture
// `this`, so the object must stay at its address.
Options::Options(const Primitives& make, const Ref<Frame>& area)
    : logGroup(make.FolderFrame({prop::Name = "Log", prop::Visible = false, prop::Parent = area})),
      scriptsGroup(make.FolderFrame({prop::Name = "Stats", prop::Visible = false, prop::Parent = area}))
{
    fillLogGroup(make);
    fillScriptsGroup(make);
    addContainsRow(make, area);
}

void Options::setShownOptionTypes(OptionGroup group)
{
    // None matches neither comparison and so hides both groups.
    logGroup->Visible = group == OptionGroup::Log;
    scriptsGroup->Visible = group == OptionGroup::Scripts;
}

bool Options::textFilter(std::string_view text) const
{
    // The test for an empty wanted text is needed: a search for nothing returns an empty range,
    // which would count as no match and hide everything. Only the searched text is lowered here,
    // as the wanted one is stored in lower case. "door" is thus found in "Front Door".
    return wantedText.empty() || !std::ranges::search(text, wantedText, {}, lowerCase).empty();
}

bool Options::messageFilter(const MessageRecord& message) const
{
    return types.isOn(message.Type) && textFilter(message.Message);
}

bool Options::scriptStatFilter(const Statistic& script) const
{
    return (showsInactive || script.isActive()) && textFilter(script.Name);
}

void Options::fillLogGroup(const Primitives& make)
{
    constexpr double CAPTION_WIDTH = 54;
    makeCaption(make, "FilterLabel", "Filters", {MARGIN, FIRST_ROW_TEXT}, CAPTION_WIDTH)->Parent = logGroup;
    double left = CAPTION_WIDTH;
    for (const LogLevel type : MESSAGE_TYPES) {
        // The type is captured by value, because the loop variable is gone by the time of a click.
        const auto switchType = [this, type](bool on) {
            types.set(type, on);
            messageFilterChanged.fire();
        };
        createCheckbox(make, left, Style::colorOf(type), types.isOn(type), switchType)->Parent = logGroup;
        left += Style::CheckboxSize + MARGIN;
    }

    const auto switchWrap = [this](bool on) {
        wordWrap = on;
        messageTextWrappedChanged.fire(on);
    };
    makeCaption(make, "WrapLabel", "Word Wrap", {178, FIRST_ROW_TEXT}, 78)->Parent = logGroup;
    createCheckbox(make, 252, Color::grey(0.65), wordWrap, switchWrap)->Parent = logGroup;
}

void Options::fillScriptsGroup(const Primitives& make)
{
    const std::string text = "Show inactive";
    // The caption's width is measured, as the checkbox is placed right after it.
    const double width = make.client.screen.measureText(text, Style::Font, TEXT_SIZE).X + 6;
    const auto switchInactive = [this](bool on) {
        showsInactive = on;
        scriptStatFilterChanged.fire();
    };
    makeCaption(make, "FilterLabel", text, {MARGIN, FIRST_ROW_TEXT}, width)->Parent = scriptsGroup;
    createCheckbox(make, MARGIN + width, WHITE, showsInactive, switchInactive)->Parent = scriptsGroup;
}

void Options::addContainsRow(const Primitives& make, const Ref<Frame>& area)
{
    makeCaption(make, "FilterLabel", "Contains:", {MARGIN, SECOND_ROW}, 60)->Parent = area;
    const auto box = make.TextBox({
        prop::Name = "ContainsFilter",
        prop::Position = {0, 68, 0, SECOND_ROW},
        prop::Size = {0, SMALLEST_BOX_WIDTH, 0, ROW_HEIGHT},
        prop::FontSize = TEXT_SIZE,
        prop::TextAlignX = AlignX::Left,
        prop::ClearsOnFocus = true,
        prop::Parent = area,
    });
    // The idle colour is read once, when the handler is made, so clearing the text can bring it
    // back after the filtering colour has replaced it.
    box->Text.onChange([this, box, idleColor = box->BackgroundColor.get()](const std::string& text) {
        box->BackgroundColor = text.empty() ? idleColor : FILTERING_COLOR;
        setWantedText(text);
    });
    box->TextBounds.onChange([box](Vec2 bounds) {
        // The box grows with its text but never shrinks below its first width: bounds of 200
        // pixels give 200, and bounds of 90 give 150.
        box->Size = {0, std::max(bounds.X, SMALLEST_BOX_WIDTH), 0, ROW_HEIGHT};
    });
}

void Options::setWantedText(std::string text)
{
    std::ranges::transform(text, text.begin(), lowerCase);
    // The exchange stores the new text and compares the old one with it. Going from "Door" to
    // "door" changes nothing after lowering and fires no event.
    if (std::exchange(wantedText, text) == text)
        return;
    // The text is part of the message filter, so both events fire. The script filter depends on it
    // too, but its own event comes only from the checkbox, so whoever shows scripts has to listen
    // for textFilterChanged as well.
    messageFilterChanged.fire();
    textFilterChanged.fire();
}

} // namespace quelmar::console
