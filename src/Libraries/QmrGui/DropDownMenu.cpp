// The classic drop-down, whose list opens over its header, and its form that is bound to a property.
#include "Libraries/QmrGui/Catchers.h"
#include "Libraries/QmrGui/Looks.h"
#include "Libraries/QmrGui/QmrGui.h"
#include "Libraries/QmrGui/Widget.h"

namespace quelmar {
namespace widgets {
namespace {

constexpr int MAX_ROWS = 6;
// A header of 32 px gives rows of 25.6 px.
constexpr double ROW_IN_HEADERS = 0.8;
constexpr Seconds FIRST_PAUSE = 0.5;
constexpr Seconds REPEAT_PAUSE = 0.1;
constexpr Color CHOSEN_BLUE = Color::rgb(90, 142, 233);

// `isLocked` goes to the choices' `CoreOnly`, `isLight` selects skin, icon and colours, and
// `baseZ` is added to the layers of header, list, rows and soak.
struct MenuOptions {
    bool isLocked;
    bool isLight;
    int baseZ;
};

// Header and list take turns: `setOpen` shows one and hides the other. `updateSelection` is the
// one place that writes the choice, both for a click through `pick` and for the caller from
// outside; only `pick` reports to `onSelect`. In a long list `firstShown` marks the start of the
// visible window, and `refreshRows` must run before a change of it can be seen.
class ClassicMenu : public Widget {
public:
    ClassicMenu(Frame& frame, Client& client, const std::vector<std::string>& items, QmrGui::OnSelect onSelect,
                MenuOptions options);

    void updateSelection(const std::optional<std::string>& text);

private:
    Ref<TextButton> makeHeader() const;
    void addChoice(const std::string& text);
    void addScrollControls();
    Ref<ImageButton> addScrollButton(const char* name, const char* image, const Dim2& position, int direction);

    void setOpen(bool isOpen);
    void pick(TextButton& choice);
    void light(TextButton& choice, bool isLit) const;
    void refreshRows();
    bool scroll(int direction);
    void holdScroll(int direction);

    bool scrolls() const { return itemCount > rowCount; }
    Color ink() const { return options.isLight ? Color::grey(0.5) : WHITE; }
    Skin skin() const { return options.isLight ? Skin::DropDownButton : Skin::StandardButton; }
    // Three items make rows of 1/4 of the list, seven or more make 1/7. With no items the result
    // is 1, so there is no division by zero.
    double rowHeight() const { return 1.0 / (rowCount + 1); } // the list's first row stays empty

    Client& client;
    const QmrGui::OnSelect onSelect;
    const MenuOptions options;
    const int itemCount;
    // These initialisers run in the order of declaration: `itemCount` must stand above `rowCount`,
    // and `client` and `options` above `header`, since `makeHeader` reads them.
    const int rowCount = std::min(itemCount, MAX_ROWS);
    const Ref<TextButton> header = makeHeader();
    Ref<TextButton> list;
    std::vector<Ref<TextButton>> choices;
    // Both scroll buttons stay null unless `scrolls()`, so each use has to be behind that test.
    Ref<ImageButton> upButton;
    Ref<ImageButton> downButton;
    AreaSoak areaSoak;
    int firstShown = 0;
    int holdCount = 0; // a repeat runs while this stays as it was at the press
};

ClassicMenu::ClassicMenu(Frame& frame, Client& client, const std::vector<std::string>& items, QmrGui::OnSelect onSelect,
                         MenuOptions options)
    : Widget(frame),
      client(client),
      onSelect(std::move(onSelect)),
      options(options),
      itemCount(static_cast<int>(items.size())),
      areaSoak(frame, {prop::ZIndex = 3 + options.baseZ})
{
    header->Parent = refOf(frame);
    // The height counts the empty first row as well: three items give 4 × 0.8 = 3.2 header
    // heights. The list must exist before the choices, which take it as their parent.
    list = blankButton("List", {
                                   prop::Skin = skin(),
                                   prop::BackgroundTransparency = 1,
                                   prop::Size = {1, 0, (1 + rowCount) * ROW_IN_HEADERS, 0},
                                   prop::Visible = false,
                                   prop::Parent = refOf(frame),
                               });
    for (const auto& item : items)
        addChoice(item);
    if (scrolls())
        addScrollControls();
    // The choices are created without a position. For a short list this is the only call that
    // places them, because `setOpen` refreshes just the lists that scroll.
    refreshRows();

    areaSoak.follow(frame);
    // One handler serves all three: the header is visible only while the menu is closed, whereas a
    // click on the list's empty first row or anywhere on the soak closes it.
    const auto toggle = guarded([this] { setOpen(!list->Visible); });
    header->Clicked.connect(toggle);
    list->Clicked.connect(toggle);
    areaSoak->Clicked.connect(toggle);
}

Ref<TextButton> ClassicMenu::makeHeader() const
{
    const auto icon = options.isLight ? picture("Icon", DROP_DOWN_ARROW_IMAGE,
                                                {prop::Position = {1, -17, 0.5, -6}, prop::Size = {0, 16, 0, 12}})
                                      : picture("Icon", assetAddress(client, asset::MENU_ARROW),
                                                {prop::Position = {1, -11, 0.5, -2}, prop::Size = {0, 11, 0, 6}});
    return button("DropDownMenuButton", Font::ArialBold, 18,
                  {
                      prop::Text = NOTHING_CHOSEN,
                      prop::TextColor = ink(),
                      prop::TextAlignX = AlignX::Left,
                      prop::TextWrapped = true,
                      prop::Skin = skin(),
                      prop::BackgroundTransparency = 1,
                      prop::Size = FULL_SIZE,
                      prop::ZIndex = 2 + options.baseZ,
                      Set(icon, {prop::ZIndex = 2 + options.baseZ}),
                  });
}

void ClassicMenu::addChoice(const std::string& text)
{
    // The reference is to the button and not to its slot in the vector, so it stays valid in the
    // handlers when `choices` grows. In a list that scrolls, rows are 13 px narrower to leave room
    // for the scroll buttons.
    TextButton& choice = *choices.emplace_back(button("ChoiceButton", Font::Arial, 18,
                                                      {
                                                          prop::Text = text,
                                                          prop::TextAlignX = AlignX::Left,
                                                          prop::TextWrapped = true,
                                                          prop::BackgroundColor = WHITE,
                                                          prop::BorderWidth = 0,
                                                          prop::Size = {1, scrolls() ? -13 : 0, rowHeight(), 0},
                                                          prop::ZIndex = 2 + options.baseZ,
                                                          prop::CoreOnly = options.isLocked,
                                                          prop::Parent = list,
                                                      }));
    choice.Clicked.connect(guarded([this, &choice] { pick(choice); }));
    followHover(choice, guarded([this, &choice](bool isOver) { light(choice, isOver); }));
}

void ClassicMenu::addScrollControls()
{
    upButton = addScrollButton("ScrollUpButton", SCROLL_UP_IMAGE, {1, -11, rowHeight(), 0}, -1);
    downButton = addScrollButton("ScrollDownButton", SCROLL_DOWN_IMAGE, {1, -11, 1, -11}, +1);
    // Fills the space between the two buttons with a gap of 2 px at each end: it starts 19 px
    // below the top of the 17 px up button and ends 13 px above the list's bottom, where the down
    // button begins at 11.
    picture(
        "ScrollBar", SCROLL_BAR_IMAGE,
        {prop::Position = {1, -11, rowHeight(), 19}, prop::Size = {0, 18, 1 - rowHeight(), -32}, prop::Parent = list});
}

Ref<ImageButton> ClassicMenu::addScrollButton(const char* name, const char* image, const Dim2& position, int direction)
{
    auto made =
        pictureButton(name, image, {prop::Position = position, prop::Size = {0, 17, 0, 17}, prop::Parent = list});
    // Raising the count is enough to stop a repeat. Leaving the button counts as letting go,
    // because the release may then happen elsewhere.
    const auto endHold = guarded([this] { ++holdCount; });
    made->Pressed.connect(guarded([this, direction] { holdScroll(direction); }));
    made->Released.connect(endHold);
    made->PointerLeft.connect(endHold);
    return made;
}

void ClassicMenu::updateSelection(const std::optional<std::string>& text)
{
    std::optional<int> chosen;
    for (int index = 0; const auto& choice : choices) {
        // An empty `text` equals no choice, so this loop also clears an earlier selection. If
        // several choices have the same text, all become bold and the last one counts as chosen.
        const bool matches = choice->Text.get() == text;
        choice->Font = matches ? Font::ArialBold : Font::Arial;
        if (options.isLight)
            choice->TextColor = matches ? CHOSEN_BLUE : ink();
        if (matches)
            chosen = index;
        ++index;
    }
    // Thrown before the header and `firstShown` change, so these keep their former values.
    if (text && !chosen)
        throw Error("Invalid Selection Update -- " + *text);
    // With 10 items and 6 rows, choosing index 8 gives min(8, 4) = 4, so the window ends with the
    // last item. A list that does not scroll always gets 0.
    firstShown = std::min(chosen.value_or(0), itemCount - rowCount);
    header->Text = text.value_or(NOTHING_CHOSEN);
}

void ClassicMenu::setOpen(bool isOpen)
{
    areaSoak->Visible = isOpen;
    header->Visible = !isOpen;
    list->Visible = isOpen;
    // With a `baseZ` of 0 the soak lies at 3. The open list at 5, its rows at 6 and the scroll
    // buttons at 7 are above it and get their own clicks; everything at or below 3 is covered.
    const int listZ = options.baseZ + (isOpen ? 5 : 3);
    list->ZIndex = listZ;
    for (const auto& choice : choices)
        choice->ZIndex = listZ + 1;
    if (scrolls()) {
        upButton->ZIndex = listZ + 2;
        downButton->ZIndex = listZ + 2;
        // Brings the window to the `firstShown` that `updateSelection` may have moved since the
        // last refresh.
        refreshRows();
    }
}

void ClassicMenu::pick(TextButton& choice)
{
    const std::string text = choice.Text;
    // Closing does not refresh a short list, so the highlight has to be taken off the row here.
    light(choice, false);
    // Comes before `setOpen`, whose refresh needs the new `firstShown`. `onSelect` therefore runs
    // with the header already updated and the list still open.
    updateSelection(text);
    onSelect(text);
    setOpen(false);
}

void ClassicMenu::light(TextButton& choice, bool isLit) const
{
    if (options.isLight)
        choice.BackgroundTransparency = isLit ? 0 : 1;
    else
        lightRow(choice, isLit);
}

void ClassicMenu::refreshRows()
{
    if (scrolls()) {
        // With 10 items and 6 rows, up is inactive at a `firstShown` of 0 and down at 4.
        upButton->Active = firstShown > 0;
        downButton->Active = firstShown + rowCount < itemCount;
    }
    // Rows count from the window's start: with a `firstShown` of 2 the first two choices get -2
    // and -1 and are hidden, and the third gets row 0. It is placed one row down, below the empty
    // one.
    for (int row = -firstShown; const auto& choice : choices) {
        choice->Visible = row >= 0 && row < rowCount;
        if (choice->Visible)
            choice->Position = {0, 0, (row + 1) * rowHeight(), 0};
        choice->TextColor = ink();
        choice->BackgroundTransparency = 1;
        ++row;
    }
}

bool ClassicMenu::scroll(int direction)
{
    const int target = firstShown + direction;
    // False at either end also tells `holdScroll` to stop repeating.
    if (target < 0 || target + rowCount > itemCount)
        return false;
    firstShown = target;
    refreshRows();
    return true;
}

void ClassicMenu::holdScroll(int direction)
{
    // Each press takes a new number. A release, or another press, during one of the waits changes
    // `holdCount`, and the older repeat ends at its next test. The first step comes at once, the
    // second after 0.5 seconds and the others 0.1 seconds apart.
    const int hold = ++holdCount;
    scroll(direction);
    client.tasks.wait(FIRST_PAUSE);
    while (hold == holdCount && scroll(direction))
        client.tasks.wait(REPEAT_PAUSE);
}

} // namespace
} // namespace widgets

using namespace widgets;

DropDownMenu QmrGui::CreateDropDownMenu(const std::vector<std::string>& items, OnSelect onSelect, bool forQuelmar,
                                        bool whiteSkin, int baseZ) const
{
    const auto frame = clearFrame("DropDownMenu", {prop::Size = {0, 100, 0, 32}});
    auto& menu = Widget::attach<ClassicMenu>(frame, client, items, std::move(onSelect),
                                             MenuOptions{forQuelmar, whiteSkin, baseZ});
    // The caller gets the frame, still without a parent, and a way to set or clear the selection
    // without calling `onSelect`.
    return {frame, Control<std::optional<std::string>>(menu.guarded(&ClassicMenu::updateSelection))};
}

Ref<Frame> QmrGui::CreatePropertyDropDownMenu(const Ref<Object>& instance, const std::string& property,
                                              const std::vector<EnumItem>& enumeration) const
{
    // Weak, since the instance may well be an ancestor of the menu.
    const std::weak_ptr<Object> target = instance;
    std::vector<std::string> names;
    for (const EnumItem& item : enumeration)
        names.push_back(item.Name);

    // The handler copies `enumeration`, so it does not depend on the caller's vector. The search
    // cannot fail, since each name in the menu was taken from that same enumeration. Once the
    // instance is gone, a choice writes nothing.
    const DropDownMenu menu = CreateDropDownMenu(names, [=](const std::string& name) {
        if (const auto object = target.lock())
            object->property(property).write(std::ranges::find(enumeration, name, &EnumItem::Name)->Value);
    });
    // The opposite direction: reads the property and looks up the name that belongs to its value.
    // The menu must be created first, as its `updateSelection` is copied into this function.
    const auto showValue = [=, updateSelection = menu.updateSelection] {
        if (const auto object = target.lock()) {
            const Value value = object->property(property).read();
            const auto item = std::ranges::find(enumeration, value, &EnumItem::Value);
            updateSelection(item == enumeration.end() ? value.toText() : item->Name);
        }
    };
    const auto onChange = [=](std::string_view changed) {
        // The signal reports every property of the instance, so the others are filtered out by
        // name.
        if (changed == property)
            showValue();
    };
    const auto connect = [=] {
        const auto object = target.lock();
        // An instance that no longer exists gives an empty connection.
        return object ? object->PropertyChanged.connect(onChange) : Connection();
    };
    ScopedConnect(*menu.frame, connect, showValue);
    return menu.frame;
}

} // namespace quelmar
