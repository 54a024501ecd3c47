/*
 * Makes the button, text and picture that the bar's items are built from, so that they share one
 * size and style. Callers adjust the result with Set where they differ.
 */
#include "CoreScripts/Topbar/Icon.h"

namespace quelmar::topbar {
namespace {

constexpr double ICON_WIDTH = 50;
constexpr double PICTURE_SIZE = 32;
constexpr int ITEM_FONT_SIZE = 14;
constexpr Color FONT_COLOR = WHITE;

} // namespace

// The height is the full height of the parent; only the width is in pixels, as the bar's layout
// needs.
Ref<ImageButton> makeItemButton(const std::string& name, double width)
{
    return Create<ImageButton>({
        prop::Name = name,
        prop::Size = {0, width, 1, 0},
        prop::BackgroundTransparency = 1,
        prop::AutoColor = false,
    });
}

Ref<TextLabel> makeItemText(const std::string& name, Font font)
{
    return Create<TextLabel>({
        prop::Name = name,
        prop::BackgroundTransparency = 1,
        prop::Text = "",
        prop::Font = font,
        prop::FontSize = ITEM_FONT_SIZE,
        prop::TextColor = FONT_COLOR,
    });
}

// The picture takes the button as its parent, so button must stay declared before image in the
// class. The offset of minus half the picture, 16 pixels, centres it on the button.
Icon::Icon(const Strip& strip, const Look& look)
    : look(look),
      button(Set(makeItemButton(look.buttonName, ICON_WIDTH), {prop::Size = {0, ICON_WIDTH, 0, strip.thickness}})),
      image(Create<ImageLabel>({
          prop::Name = look.imageName,
          prop::Position = {0.5, -PICTURE_SIZE / 2, 0.5, -PICTURE_SIZE / 2},
          prop::Size = {0, PICTURE_SIZE, 0, PICTURE_SIZE},
          prop::BackgroundTransparency = 1,
          prop::Image = look.normalImage,
          prop::Parent = button,
      }))
{
}

} // namespace quelmar::topbar
