/*
 * Builds two controls, both hidden until their user shows them: a list of terrain shapes and a
 * pair of water menus. A click on a shape's row hides the list and then hands the shape to the
 * caller's function. The two water menus write into one shared pair, each at its own place, and
 * every choice fires the event with the whole pair, so a listener gets force and direction
 * together even when just one of them changed.
 */
#include "Libraries/QmrGui/TerrainPickers.h"

#include "Libraries/QmrGui/Looks.h"
#include "Libraries/QmrGui/Widget.h"

#include <span>

namespace quelmar::widgets {
namespace {

constexpr double LIST_WIDTH = 200;
// Gives the list's height as well as each row's top and height, so the rows fill the frame
// exactly.
constexpr std::size_t ROW_HEIGHT = 16;

// A caption with a menu below it, which starts on its first item.
Ref<TextLabel> captionedMenu(const QmrGui& library, const char* name, const char* caption, double top,
                             std::span<const std::string_view> names, QmrGui::OnSelect onSelect)
{
    // The menu takes strings, so the views are copied. `names` must not be empty, because the
    // first item is read below.
    const std::vector<std::string> items(names.begin(), names.end());
    const DropDownMenu menu = library.CreateDropDownMenu(items, std::move(onSelect));
    menu.updateSelection(items.front());
    return label(name, Font::ArialBold, 12,
                 {
                     prop::Text = caption,
                     prop::TextAlignX = AlignX::Left,
                     prop::Position = {0, 0, 0, top},
                     prop::Size = {1, 0, 0, 12},
                     Set(menu.frame, {prop::Position = {0, 0, 1, 3}, prop::Size = {1, 0, 0, 25}}),
                 });
}

} // namespace

Ref<Frame> makeShapeList(const std::function<void(TerrainShape)>& onPick)
{
    auto list = Create<Frame>({
        prop::Name = "TerrainDropDown",
        prop::BackgroundColor = BLACK,
        prop::BorderColor = Color::rgb(255, 0, 0),
        prop::Size = {0, LIST_WIDTH, 0, ROW_HEIGHT * TERRAIN_SHAPES.size()},
        prop::Visible = false,
        prop::ZIndex = 8,
    });
    // The handler holds a plain reference. A Ref kept in the list's own signal would be a cycle
    // that keeps the list alive.
    list->PointerLeft.connect([&list = *list] { list.Visible = false; });

    for (const NamedTerrainShape& entry : TERRAIN_SHAPES) {
        const std::string name(entry.name);
        // The parent keeps the row alive once the returned Ref is gone. The child count is read
        // before this row is added, so the third row is put at 2 * 16 = 32.
        TextButton& row = *button(name + "Button", Font::ArialBold, 14,
                                  {
                                      prop::Text = name,
                                      prop::TextAlignX = AlignX::Left,
                                      prop::BackgroundColor = WHITE,
                                      prop::BackgroundTransparency = 1,
                                      prop::BorderWidth = 0,
                                      prop::Position = {0, 1, 0, ROW_HEIGHT * list->childCount()},
                                      prop::Size = {0, LIST_WIDTH - 2, 0, ROW_HEIGHT},
                                      prop::ZIndex = 9,
                                      prop::Parent = list,
                                  });
        followHover(row, [&row](bool isOver) { lightRow(row, isOver); });
        // onPick and the shape are copied, because the click comes after this function has
        // returned. The list is already hidden when onPick runs.
        row.Clicked.connect([&row, onPick, shape = entry.shape] {
            lightRow(row, false);
            if (const auto holder = as<GuiObject>(row.Parent.get()))
                holder->Visible = false;
            onPick(shape);
        });
    }
    return list;
}

WaterPicker makeWaterPicker(const QmrGui& library)
{
    const auto changed = Create<BindableEvent>({prop::Name = "WaterTypeChangedEvent"});
    // Starts with the same first items that captionedMenu selects, so the first event carries a
    // full pair even if one menu was never touched.
    const auto chosen = std::make_shared<List>(List{WATER_FORCE_NAMES.front(), WATER_DIRECTION_NAMES.front()});
    const auto choose = [&](std::size_t place) {
        // The inner function copies the shared pointers, because it outlives the locals that the
        // outer one refers to.
        return [changed, chosen, place](const std::string& name) {
            (*chosen)[place] = name;
            // Fires with a single argument that is itself the pair, not with two arguments.
            changed->fire(List(1, Value(*chosen)));
        };
    };
    // A captioned menu takes 12 + 3 + 25 = 40 pixels, so the second one, put at 50, begins 10
    // below the first.
    const auto frame = Create<Frame>({
        prop::Name = "WaterFrame",
        prop::Skin = Skin::Square,
        prop::Size = {0, 150, 0, 110},
        prop::Visible = false,
        captionedMenu(library, "WaterForceLabel", "Water Force", 0, WATER_FORCE_NAMES, choose(0)),
        captionedMenu(library, "WaterForceDirectionLabel", "Water Force Direction", 50, WATER_DIRECTION_NAMES,
                      choose(1)),
        changed,
    });
    return {frame, changed};
}

} // namespace quelmar::widgets
