// The palette of terrain materials, of which exactly one is selected.
#include "Libraries/QmrGui/Looks.h"
#include "Libraries/QmrGui/QmrGui.h"
#include "Libraries/QmrGui/Widget.h"
#include "platform/scene/TerrainCodes.h"

namespace quelmar {
namespace widgets {
namespace {

// Keeps one swatch per material and remembers the selected one. The selected material must always
// have a swatch, and that swatch stays lit. Clicks and calls from outside both go through select,
// which keeps this true.
class MaterialPalette : public Widget {
public:
    MaterialPalette(Frame& frame, const Client& client, const Ref<Frame>& grid, Ref<BindableEvent> changed)
        : Widget(frame), changed(std::move(changed))
    {
        // The material codes must run without gaps from grass to water, since each one is also an
        // index into TERRAIN_MATERIALS and an offset to the asset id: code 3 takes picture 9103.
        for (int material = GRASS_MATERIAL; material <= WATER_MATERIAL; ++material)
            addSwatch(material, assetAddress(client, asset::MATERIALS + material), grid);
        // Has to follow the loop, because highlight looks the swatch up with at(), which throws
        // when there is none. The starting selection fires no event.
        highlight(current, true);
    }

    void select(std::optional<int> material)
    {
        // An empty value, the material already selected and an unknown code are ignored without an
        // event. The last test also keeps highlight from throwing.
        if (!material || material == current || !swatches.contains(*material))
            return;
        // Stores the new material and dims the old one in a single step. The selection and both
        // swatches are up to date before the event fires, so a listener that calls select again
        // starts from the new state.
        highlight(std::exchange(current, *material), false);
        highlight(current, true);
        changed->fire({current});
    }

private:
    void addSwatch(int material, const std::string& image, const Ref<Frame>& grid)
    {
        const std::string name(TERRAIN_MATERIALS[static_cast<std::size_t>(material)].name);
        // The 30 pixel image sits 1 pixel inside the 32 pixel button, which leaves the thin rim
        // that highlight makes visible.
        const auto face = pictureButton(
            name, image, {prop::AutoColor = false, prop::Position = {0, 1, 0, 1}, prop::Size = {0, 30, 0, 30}});
        swatches[material] = blankButton(name, {
                                                   prop::AutoColor = false,
                                                   prop::BackgroundColor = WHITE,
                                                   prop::BackgroundTransparency = 1,
                                                   prop::BorderWidth = 0,
                                                   prop::Size = {0, 32, 0, 32},
                                                   prop::Parent = grid,
                                                   face,
                                               });
        // Connected to the image and to the button behind it, so that the rim can be clicked too.
        // Should one click reach both, the second call finds the material already selected and
        // does nothing.
        const auto pick = guarded([this, material] { select(material); });
        face->Clicked.connect(pick);
        swatches[material]->Clicked.connect(pick);
        // When the pointer leaves, the swatch goes dark only if it is not the selected one. The
        // selection is read at that moment, so a click made while hovering counts.
        followHover(*face,
                    guarded([this, material](bool isOver) { highlight(material, isOver || material == current); }));
    }

    // The white background shows as a frame around the image.
    void highlight(int material, bool isLit) { swatches.at(material)->BackgroundTransparency = isLit ? 0 : 1; }

    const Ref<BindableEvent> changed;
    std::map<int, Ref<TextButton>> swatches;
    int current = GRASS_MATERIAL;
};

} // namespace
} // namespace widgets

using namespace widgets;

TerrainMaterialSelector QmrGui::CreateTerrainMaterialSelector(std::optional<Dim2> size,
                                                              std::optional<Dim2> position) const
{
    const auto changed = Create<BindableEvent>({prop::Name = "TerrainMaterialSelectionChanged"});
    const PagedScrollingFrame grid = CreateScrollingFrame(nullptr, "grid");
    // At the default width of 245 the grid takes 85%, about 208 pixels, and the scroll buttons
    // start 19 pixels from the right edge, in the strip left free.
    const auto frame = Create<Frame>({
        prop::Name = "TerrainMaterialSelector",
        prop::BackgroundColor = BLACK,
        prop::BorderWidth = 0,
        prop::Active = true,
        prop::Position = position.value_or(Dim2()),
        prop::Size = size.value_or(Dim2{0, 245, 0, 230}),
        changed,
        Set(grid.frame, {prop::Size = {0.85, 0, 1, 0}}),
        Set(grid.scrollUpButton, {prop::Position = {1, -19, 0, 0}}),
        Set(grid.scrollDownButton, {prop::Position = {1, -19, 1, -17}}),
    });
    auto& palette = Widget::attach<MaterialPalette>(frame, client, grid.frame, changed);
    return {frame, changed, Control<std::optional<int>>(palette.guarded(&MaterialPalette::select))};
}

} // namespace quelmar
