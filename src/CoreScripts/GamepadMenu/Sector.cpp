/*
 * Draws one sector from a table of looks and works out which slot a stick angle means. A sector is
 * a button that fills the ring's frame, with its highlight, icon, label and hit area as children.
 * The children are placed in pixels, so fit() has to run again whenever the ring's scale changes.
 * The highlight's visibility is the selection state, and disabling a sector clears it.
 */
#include "CoreScripts/GamepadMenu/Sector.h"

#include "Modules/Settings/Utility/Utility.h"

namespace quelmar::radial {
namespace {

constexpr double SECTOR_ANGLE = 60;
constexpr double FIRST_SECTOR_CENTER = 6;
constexpr double EDGE_REACH = 30; // how far a sector reaches into a disabled neighbour
constexpr int RING_Z_INDEX = 2;
constexpr int SMALLEST_FONT_SIZE = 14;

struct Look {
    const char* name;
    const char* text;
    const char* image;
    const char* icon;
    Dim2 iconPosition;
    Vec2 iconSize;
    Dim2 hitPosition;
    Vec2 hitSize;
};

// clang-format off
constexpr std::array<Look, SLOTS.size()> LOOKS{{
    {"Settings",      "Settings",      "Top",         "Menu",       {0.5, -26, 0, 18},  {52, 41}, {0.5, -75, 0, 0},    {150, 100}},
    {"PlayerList",    "Player List",   "TopRight",    "PlayerList", {1, -90, 0, 90},    {52, 52}, {1, -110, 0, 50},    {108, 150}},
    {"Notifications", "Notifications", "BottomRight", "Alert",      {1, -85, 1, -150},  {42, 58}, {1, -120, 1, -200},  {120, 150}},
    {"LeaveGame",     "Leave Game",    "Bottom",      "Leave",      {0.5, -20, 1, -62}, {55, 46}, {0.5, -75, 1, -100}, {150, 100}},
    {"Backpack",      "Backpack",      "BottomLeft",  "Backpack",   {0, 40, 1, -150},   {44, 56}, {0, 0, 0, 205},      {110, 150}},
    {"Chat",          "Chat",          "TopLeft",     "Chat",       {0, 35, 0, 100},    {56, 53}, {0, 0, 0, 50},       {110, 150}},
}};
// clang-format on

const Look& lookOf(Slot slot)
{
    // The slot's number is the row, so the table must keep the order of the enum; at() throws for
    // a number beyond it.
    return LOOKS.at(static_cast<std::size_t>(slot));
}

std::string picture(const std::string& name)
{
    return "qmrasset://textures/ui/Settings/Radial/" + name + ".png";
}

Ref<ImageLabel> makePicture(const std::string& name, const std::string& image, int zIndex, Body<ImageLabel> body)
{
    const auto made = Create<ImageLabel>({
        prop::Name = name,
        prop::Size = FULL_SIZE,
        prop::BackgroundTransparency = 1,
        prop::ZIndex = zIndex,
        prop::Image = picture(image),
    });
    return Set(made, body);
}

Ref<TextLabel> makeLabel(const std::string& text)
{
    return Create<TextLabel>({
        prop::Name = "RadialLabel",
        prop::Visible = false,
        prop::BackgroundTransparency = 1,
        prop::ZIndex = RING_Z_INDEX + 1,
        prop::Text = text,
        prop::Font = Font::SansBold,
        prop::TextColor = WHITE,
        makePicture(text + "BackgroundImage", "RadialLabel@2x", RING_Z_INDEX,
                    {prop::Position = {0, 0, 0, 2}, prop::SliceCenter = {{24, 4}, {130, 42}}}),
    });
}

Ref<ImageButton> makeButton(Client& client, const std::string& name, int zIndex)
{
    return Create<ImageButton>({
        prop::Name = name,
        prop::Size = FULL_SIZE,
        prop::BackgroundTransparency = 1,
        prop::ZIndex = zIndex,
        prop::SelectionImage = client.require<Utility>().noSelectionImage,
    });
}

// Moves the pixel part only, so that a place keeps the edge it is measured from.
Dim2 scaled(const Dim2& place, double scale)
{
    // For example, {1, -90, 0, 90} at a scale of 0.5 becomes {1, -45, 0, 45}, still measured from
    // the right edge.
    return {place.X.Scale, place.X.Offset * scale, place.Y.Scale, place.Y.Offset * scale};
}

} // namespace

std::optional<Slot> getSelectedObjectFromAngle(double angle, std::span<const Slot> enabled)
{
    std::optional<Slot> nearest;
    double nearestDistance = EDGE_REACH;
    for (const Slot slot : enabled) {
        // The signed distance from the sector's centre, brought into -180 to 180 so that negative
        // angles work. The centres lie at 6, 66, 126 and so on. For -90 and Backpack, number 4,
        // the difference of -336 becomes 24, which is inside.
        const double offset = std::remainder(angle - FIRST_SECTOR_CENTER - static_cast<int>(slot) * SECTOR_ANGLE, 360);
        // Only one end is included, so a shared border belongs to one sector: 36 is Settings, not
        // Player List.
        if (offset > -SECTOR_ANGLE / 2 && offset <= SECTOR_ANGLE / 2)
            return slot;
        // With Player List disabled, 90 lies 6 degrees outside Notifications and selects it. Its
        // exact middle, 66, is 30 from both neighbours, which is not below EDGE_REACH, so nothing
        // is selected.
        if (const double distance = std::abs(offset) - SECTOR_ANGLE / 2; distance < nearestDistance) {
            nearest = slot;
            nearestDistance = distance;
        }
    }
    return nearest;
}

int scaledFontSize(int size, double scale)
{
    // A size of 36 at a scale of 0.5 gives 18; at 0.3 it would give 11 and is raised to 14. Scales
    // above 1 don't enlarge the text.
    return std::max(SMALLEST_FONT_SIZE, static_cast<int>(std::round(std::clamp(size * scale, 0.0, 1.0 * size))));
}

Sector::Sector(Client& client, Slot slot)
    : slot(slot),
      icon(makePicture("RadialIcon", lookOf(slot).icon, RING_Z_INDEX + 1, {})),
      label(makeLabel(lookOf(slot).text)),
      hitArea(makeButton(client, "MouseFrame", RING_Z_INDEX + 1)),
      button(makeButton(client, lookOf(slot).name, RING_Z_INDEX)),
      highlight(
          makePicture("Selected", lookOf(slot).image + std::string("Selected"), RING_Z_INDEX, {prop::Visible = false})),
      isSmallScreen(client.require<Utility>().IsSmallTouchScreen())
{
    Set(button, {prop::Image = picture(lookOf(slot).image), highlight, icon, label, hitArea});
    // Gives the children their places and sizes for a ring at full size until the owner fits it to
    // the screen.
    fit(1);
}

void Sector::fit(double scale)
{
    const Look& look = lookOf(slot);
    Set(icon, {prop::Position = scaled(look.iconPosition, scale), prop::Size = Dim2::pixels(look.iconSize * scale)});
    Set(hitArea, {prop::Position = scaled(look.hitPosition, scale), prop::Size = Dim2::pixels(look.hitSize * scale)});
    const Vec2 labelSize{220, isSmallScreen ? 50 : 54};
    // The label is centred sideways by taking off half its width: at a scale of 0.5 it is 110 wide
    // and starts 55 left of the middle. Small touch screens keep the smallest font at any scale.
    Set(label, {
                   prop::Position = {0.5, -labelSize.X / 2 * scale, 0.5, -25 * scale},
                   prop::Size = Dim2::pixels(labelSize * scale),
                   prop::FontSize = isSmallScreen ? SMALLEST_FONT_SIZE : scaledFontSize(36, scale),
               });
}

void Sector::setButtonEnabled(bool value)
{
    // Stores the new value and compares the old one with it. The first call with true returns
    // here, which is right because the constructor already sets the enabled picture.
    if (std::exchange(enabled, value) == value)
        return;
    // The accept button chooses whichever sector is highlighted, so one that is disabled while
    // selected has to lose its highlight.
    showSelected(false);
    button->Image = picture((enabled ? "" : "Empty") + std::string(lookOf(slot).image));
    button->ImageTransparency = 0;
    // Hidden by transparency and not by Visible, because the ring switches the icon's Visible at
    // every opening and closing.
    icon->ImageTransparency = enabled ? 0 : 1;
}

void Sector::showSelected(bool selected)
{
    // The labels of all sectors share the middle of the ring, so the caller must keep at most one
    // sector selected.
    highlight->Visible = selected;
    label->Visible = selected;
}

} // namespace quelmar::radial
