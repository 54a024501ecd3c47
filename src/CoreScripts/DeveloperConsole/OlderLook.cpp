/*
 * Builds the console's basic pieces on panel(), which sets its own defaults first and the caller's
 * properties last, so whatever a caller passes wins over the black and white look.
 */
#include "CoreScripts/DeveloperConsole/OlderLook.h"

namespace quelmar::console::older {

Ref<TextLabel> caption(Body<TextLabel> body)
{
    return Set(panel<TextLabel>({prop::BackgroundTransparency = 1}), body);
}

Ref<ImageLabel> picture(const Client& client, Icon icon, const Dim2& position, const Dim2& size, double rotation)
{
    return panel<ImageLabel>({
        prop::Name = "Image",
        prop::Position = position,
        prop::Size = size,
        prop::BackgroundTransparency = 1,
        prop::Image = addressOf(icon, client, "Asset?id="),
        prop::Rotation = rotation,
    });
}

Ref<ImageButton> iconButton(const Client& client, const std::string& name, const Dim2& position, Icon icon,
                            double rotation)
{
    // The picture starts 3 pixels in and is 14 pixels wide, so 3 + 14 + 3 fills the 20 pixels of
    // BUTTON_SIZE; a change of that size needs new numbers here.
    return panel<ImageButton>({
        prop::Name = name,
        prop::Position = position,
        prop::Size = Dim2::pixels(BUTTON_SIZE),
        prop::BackgroundTransparency = 0.5,
        picture(client, icon, {0, 3, 0, 3}, {0, 14, 0, 14}, rotation),
    });
}

Ref<Frame> makeContainer()
{
    return panel<Frame>({
        prop::Name = "DevConsoleContainer",
        prop::Position = {0, 100, 0, 10},
        prop::Size = {0.5, 20, 0.5, 20},
        prop::BackgroundTransparency = 0.9,
        prop::Visible = false,
    });
}

} // namespace quelmar::console::older
