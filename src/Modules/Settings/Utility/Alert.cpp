/*
 * Puts a message with one button on the client's root object and tears it down again on the first
 * dismissal. A layout is chosen by whether a background is wanted, fitted to the screen height,
 * and used for the backing and then the button. The button, the bound keys and the closing of the
 * hub all lead to one shared dismiss function, which undoes what showing the alert set up.
 */
#include "Modules/Settings/SettingsPageFactory.h"
#include "Modules/Settings/Utility/Utility.h"

namespace quelmar {
namespace {

constexpr double ALERT_HEIGHT = 350;
constexpr int BACKING_Z_INDEX = 9;
constexpr int CONTENT_Z_INDEX = 10;

struct AlertLayout {
    Dim2 position;
    Dim2 size;
    double imageTransparency;
    Dim2 buttonPosition;
    Dim2 buttonSize;
};

// The negative offsets are half the size, which centres the alert: 400 wide starts 200 left of the
// middle. The button leaves 10 at either side, hence the width of -20.
constexpr AlertLayout WITH_BACKGROUND{
    .position = {0.5, -200, 0.5, -ALERT_HEIGHT / 2},
    .size = {0, 400, 0, ALERT_HEIGHT},
    .imageTransparency = 0,
    .buttonPosition = {0, 10, 0.65, 0},
    .buttonSize = {1, -20, 0, 60},
};

constexpr AlertLayout WITHOUT_BACKGROUND{
    .position = {0.1, 0, 0.1, 0},
    .size = {0.8, 0, 0, ALERT_HEIGHT},
    .imageTransparency = 1,
    .buttonPosition = {0.5, -100, 0.65, 0},
    .buttonSize = {0, 200, 0, 50},
};

// On a screen that is too low, the alert is as high as the screen and centred.
AlertLayout fitted(AlertLayout layout, double screenHeight)
{
    // On a screen 300 high, the size becomes {0, 400, 0, 300} and the position {0.5, -200, 0.5,
    // -150}. The width is kept, and the position is derived from the new size, so the size has to
    // be set first.
    if (screenHeight <= ALERT_HEIGHT) {
        layout.size.Y = {0, screenHeight};
        layout.position = Dim2{0.5, 0, 0.5, 0} - layout.size * 0.5;
    }
    return layout;
}

Ref<ImageLabel> makeBacking(const std::string& message, const AlertLayout& layout)
{
    return makeMenuPanel({
        prop::Name = "AlertViewBacking",
        prop::Position = layout.position,
        prop::Size = layout.size,
        prop::ImageTransparency = layout.imageTransparency,
        prop::ZIndex = BACKING_Z_INDEX,
        Create<TextLabel>({
            prop::Name = "AlertViewText",
            prop::Position = {0.025, 0, 0.05, 0},
            prop::Size = {0.95, 0, 0.6, 0},
            prop::BackgroundTransparency = 1,
            prop::ZIndex = CONTENT_Z_INDEX,
            prop::Text = message,
            prop::Font = Font::SansBold,
            prop::FontSize = 36,
            prop::TextColor = WHITE,
            prop::TextWrapped = true,
        }),
    });
}

} // namespace

void Utility::ShowAlert(const std::string& message, const std::string& buttonText, Hub* hub, Job onDismissed,
                        bool hasBackground)
{
    const auto layout = fitted(hasBackground ? WITH_BACKGROUND : WITHOUT_BACKGROUND, client.root->AbsoluteSize->Y);
    const auto backing = makeBacking(message, layout);
    const std::string actionName = client.newGuid();
    const auto dismiss = [this, backing, actionName, hub, onDismissed = std::move(onDismissed)] {
        // One press can arrive both as a click and as a bound key, and the hub may close later.
        // The first call destroys the backing, so that a second one stops here and the callback
        // runs once.
        if (backing->isDestroyed())
            return;
        backing->destroy();
        if (onDismissed)
            onDismissed();
        client.actions.unbind(actionName);
        client.selection.clear();
        if (hub)
            hub->ShowBar();
    };

    const auto ok = MakeStyledButton("AlertViewButton", buttonText, layout.buttonSize, [dismiss](bool) { dismiss(); });
    Set(ok.button, {prop::Position = layout.buttonPosition, prop::ZIndex = CONTENT_Z_INDEX, prop::Parent = backing});
    ok.label->ZIndex = CONTENT_Z_INDEX;
    // Up and down lead back to the button itself, so vertical navigation cannot leave it.
    ok.button->NeighborUp = ok.button;
    ok.button->NeighborDown = ok.button;
    backing->Parent = client.root;

    client.selection.select(ok.button);
    client.actions.bindPress(actionName, {Key::Escape, Key::PadB, Key::PadA}, dismiss);
    if (hub) {
        // The hub may outlive the alert, so the connection to its closing is cut when the backing
        // goes.
        backing->Destroying.connect([withMenu = hub->Closing.connect(dismiss)] { withMenu.disconnect(); });
        hub->HideBar();
        if (SettingsPage* page = hub->CurrentPage())
            page->Hide(1, 1);
    }
}

} // namespace quelmar
