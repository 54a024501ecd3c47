// The dialog's measures, and the looks that its pieces share.
#pragma once

#include "platform/Platform.h"

namespace quelmar::purchase {

inline constexpr int BASE_Z = 8;
inline constexpr int FRONT_Z = 9;

struct Layout {
    double scale;
    int descriptionFontSize;
    int costFontSize;
    int balanceFontSize;
    int buttonFontSize;
    int spinnerFontSize;
    double descriptionWidth;
    bool wrapsBalance; // where the label is lower than two lines, wrapping would cut the second off

    // A size or position that grows with the dialog.
    constexpr Dim2 scaled(double x, double y) const { return Dim2::pixels(Vec2{x, y} * scale); }
};

inline constexpr Layout STANDARD_LAYOUT{1, 18, 18, 14, 24, 36, 210, true};
inline constexpr Layout TEN_FOOT_LAYOUT{3, 48, 42, 36, 42, 42, 610, false};

inline std::string texture(const std::string& name)
{
    return "qmrasset://textures/ui/" + name + ".png";
}

// Without a background, at the dialog's level.
template <class T>
Ref<T> makePiece(const std::string& name, std::type_identity_t<Body<T>> body)
{
    return Set(Create<T>({prop::Name = name, prop::BackgroundTransparency = 1, prop::ZIndex = BASE_Z}), body);
}

inline Ref<TextLabel> makeText(const std::string& name, int fontSize, Body<TextLabel> body)
{
    return Set(makePiece<TextLabel>(name, {prop::Text = "", prop::Font = Font::Sans, prop::FontSize = fontSize,
                                           prop::TextColor = WHITE}),
               body);
}

} // namespace quelmar::purchase
