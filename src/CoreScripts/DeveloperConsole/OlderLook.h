// The pieces from which the older console is drawn: black panels, bold white texts and small pictures.
#pragma once

#include "Modules/DeveloperConsoleModule/Icon.h"
#include "Modules/DeveloperConsoleModule/Style.h"

namespace quelmar::console::older {

inline constexpr Vec2 BUTTON_SIZE{20, 20};

template <class T>
Ref<T> panel(Body<T> body)
{
    const auto object = Create<T>({prop::ZIndex = ZINDEX, prop::BackgroundColor = BLACK});
    if constexpr (std::derived_from<T, TextObject>)
        Set(object, {prop::Text = "", prop::Font = Font::SansBold, prop::FontSize = 14, prop::TextColor = WHITE});
    return Set(object, body);
}

// Without a background.
Ref<TextLabel> caption(Body<TextLabel> body);
Ref<ImageLabel> picture(const Client& client, Icon icon, const Dim2& position, const Dim2& size, double rotation = 0);

// A square button with a picture in its middle.
Ref<ImageButton> iconButton(const Client& client, const std::string& name, const Dim2& position, Icon icon,
                            double rotation = 0);

// The hidden, empty window.
Ref<Frame> makeContainer();

} // namespace quelmar::console::older
