#include "Modules/Settings/Utility/StyledButton.h"

#include "Modules/Settings/SettingsPageFactory.h"
#include "Modules/Settings/Utility/Utility.h"

namespace quelmar {
namespace {

constexpr const char* DARK_IMAGE = "qmrasset://textures/ui/Settings/MenuBarAssets/MenuButton.png";
constexpr const char* LIT_IMAGE = "qmrasset://textures/ui/Settings/MenuBarAssets/MenuButtonSelected.png";
constexpr Rect SLICE_CENTER{{8, 6}, {46, 44}};
constexpr double SHADOW_HEIGHT = 8;
constexpr ByScreen<int> FONT_SIZE{.normal = 24, .smallTouch = 18, .tenFoot = 36};

// Lights and darkens one button. The button's own handlers keep it alive.
struct Light {
    ImageButton& button;
    SettingsPage* page;
    Hub* givenHub;
    std::weak_ptr<GuiObject> rowFrame;
    Connections selectionWatch;

    void on() const
    {
        Hub* hub = givenHub ? givenHub : page ? page->HubRef : nullptr;
        if (hub && !hub->Active())
            return;
        button.Image = LIT_IMAGE;
        if (hub)
            hub->ScrollToFrame(rowFrame.expired() ? refOf(button) : rowFrame.lock());
    }

    void off() const { button.Image = DARK_IMAGE; }
};

void connect(const Ref<Light>& light, Utility& kit)
{
    ImageButton& button = light->button;
    Selection& selection = kit.client.selection;
    const auto isSelected = [&] { return selection.selected().get() == &button; };

    button.InputBegan.connect([light, &button](const Input& input) {
        if (input.isPointing() && button.Selectable)
            light->on();
    });
    button.InputEnded.connect([light, &button, isSelected](const Input& input) {
        if (input.isPointing() && button.Selectable && !isSelected())
            light->off();
    });
    button.SelectionGained.connect([light] { light->on(); });
    button.SelectionLost.connect([light] { light->off(); });

    // One that the pointer has lit goes dark when the selection moves elsewhere.
    light->selectionWatch += selection.Changed.connect([&watched = *light, &kit, isSelected] {
        if (kit.UsesSelectedObject() && !isSelected())
            watched.off();
    });
}

Ref<TextLabel> makeLabel(const std::string& name, const std::string& text, int fontSize)
{
    return Create<TextLabel>({
        prop::Name = name + "TextLabel",
        prop::Size = {1, 0, 1, -SHADOW_HEIGHT},
        prop::BackgroundTransparency = 1,
        prop::BorderWidth = 0,
        prop::ZIndex = 2,
        prop::Text = text,
        prop::Font = Font::SansBold,
        prop::FontSize = fontSize,
        prop::TextColor = WHITE,
        prop::TextWrapped = true,
    });
}

} // namespace

Ref<ImageLabel> makeMenuPanel(Body<ImageLabel> body)
{
    const auto panel = Create<ImageLabel>({
        prop::BackgroundTransparency = 1,
        prop::Image = DARK_IMAGE,
        prop::SliceCenter = SLICE_CENTER,
    });
    return Set(panel, body);
}

StyledButton Utility::MakeStyledButton(const std::string& name, const std::string& text, const Dim2& size,
                                       StyledButton::ClickHandler onClick, SettingsPage* page, Hub* hub)
{
    const auto enabled = Create<BoolValue>({prop::Name = "Enabled", prop::Value = true});
    const auto label = makeLabel(name, text, choose(FONT_SIZE));
    const auto button = Create<ImageButton>({
        prop::Name = name + "Button",
        prop::Size = size,
        prop::BackgroundTransparency = 1,
        prop::ZIndex = 2,
        prop::AutoColor = false,
        prop::Image = DARK_IMAGE,
        prop::SliceCenter = SLICE_CENTER,
        prop::SelectionImage = noSelectionImage,
        enabled,
        label,
    });
    button->NeighborLeft = button;
    button->NeighborRight = button;
    if (onClick)
        button->Clicked.connect([this, onClick] { onClick(isGamepad(client.input.LastInputType)); });

    const Ref<Light> light(new Light{*button, page, hub});
    connect(light, *this);
    const auto setRowRef = [weak = std::weak_ptr(light)](const Ref<GuiObject>& rowFrame) {
        if (const auto held = weak.lock())
            held->rowFrame = rowFrame;
    };
    return {button, label, enabled, setRowRef};
}

} // namespace quelmar
