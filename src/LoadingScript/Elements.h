// The plain building blocks of both loading screens. Each fills its parent unless the body says otherwise.
#pragma once

#include "platform/Platform.h"

namespace quelmar::loading {

inline constexpr Color ERROR_COLOR = Color::rgb(253, 68, 72);

// Without a background.
template <class T>
Ref<T> makeClear(const std::string& name, int zIndex, Body<T> body)
{
    const auto object = Create<T>({
        prop::Name = name,
        prop::Size = FULL_SIZE,
        prop::BackgroundTransparency = 1,
        prop::BorderWidth = 0,
        prop::ZIndex = zIndex,
    });
    return Set(object, body);
}

// Empty and white.
inline Ref<TextLabel> makeText(const std::string& name, int zIndex, Font font, int size, Body<TextLabel> body = {})
{
    const auto label = makeClear<TextLabel>(
        name, zIndex, {prop::Text = "", prop::Font = font, prop::FontSize = size, prop::TextColor = WHITE});
    return Set(label, body);
}

// Red and hidden, at the top in the middle.
inline Ref<Frame> makeErrorFrame(int zIndex, const Ref<TextLabel>& text)
{
    return Create<Frame>({
        prop::Name = "ErrorFrame",
        prop::Visible = false,
        prop::Position = {0.25, 0, 0, 0},
        prop::Size = {0.5, 0, 0, 80},
        prop::BackgroundColor = ERROR_COLOR,
        prop::BorderWidth = 0,
        prop::ZIndex = zIndex,
        Set(text, {prop::TextWrapped = true}),
    });
}

// An empty message hides the banner and leaves its text.
inline void showError(Frame& banner, TextLabel& text, const std::string& message)
{
    if (!message.empty())
        text.Text = message;
    banner.Visible = !message.empty();
}

} // namespace quelmar::loading
