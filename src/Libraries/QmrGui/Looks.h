// The pictures that the widgets take from the web site, and the plain objects that they are built from.
#pragma once

#include "platform/Platform.h"

namespace quelmar::widgets {

// Asset ids on the platform's web site.
namespace asset {
inline constexpr int ERROR_ICON = 9001;
inline constexpr int NOTIFY_ICON = 9002;
inline constexpr int CONFIRM_ICON = 9003;
inline constexpr int MENU_ARROW = 9004;
inline constexpr int SCROLL_GRIP = 9005;
inline constexpr int CANCEL = 9006;
inline constexpr int SHAPE_ARROW = 9007;
inline constexpr int GREEN_BAR = 9008;
inline constexpr int MATERIALS = 9100; // plus the material's code
} // namespace asset

inline constexpr const char* SCROLL_UP_IMAGE = "qmrasset://textures/ui/scrollbuttonUp.png";
inline constexpr const char* SCROLL_DOWN_IMAGE = "qmrasset://textures/ui/scrollbuttonDown.png";
inline constexpr const char* SCROLL_BAR_IMAGE = "qmrasset://textures/ui/scrollbar.png";
inline constexpr const char* DROP_DOWN_ARROW_IMAGE = "qmrasset://textures/ui/dropdown_arrow.png";
inline constexpr const char* NOTHING_CHOSEN = "Choose One";

std::string assetAddress(const Client& client, int assetId);

// A path on the web site, joined to the base with exactly one slash.
std::string siteAddress(std::string_view baseUrl, std::string_view path);

// These four have a transparent background, and a label's text is white.
Ref<Frame> clearFrame(const std::string& name, Body<Frame> body);
Ref<TextLabel> label(const std::string& name, Font font, int fontSize, Body<TextLabel> body);
Ref<ImageLabel> picture(const std::string& name, const std::string& image, Body<ImageLabel> body);
Ref<ImageButton> pictureButton(const std::string& name, const std::string& image, Body<ImageButton> body);

// Its text is white, and empty until the body gives one.
Ref<TextButton> button(const std::string& name, Font font, int fontSize, Body<TextButton> body);
Ref<TextButton> blankButton(const std::string& name, Body<TextButton> body);

// A row of a dark list: black on its own background while lit, else white on nothing.
void lightRow(TextButton& row, bool isLit);

constexpr Dim2 centered(Vec2 size)
{
    return {0.5, -size.X / 2, 0.5, -size.Y / 2};
}

constexpr Color grey255(double level)
{
    return Color::rgb(level, level, level);
}

} // namespace quelmar::widgets
