/*
 * Lays out the name cell from left to right: slot, optional social icon, name, then badge. Adding
 * or removing the social icon shifts the name's start, and each shift places the badge again. A
 * changed picture alone moves nothing.
 */
#include "Modules/PlayerlistModule/NameIcons.h"

namespace quelmar::playerlist {
namespace {

using social::ENTRY_PAD;

constexpr double SLOT_LEFT = 1;

} // namespace

// Making the slot reads `look` and `cell`, so both must be declared before it in the class.
NameIcons::NameIcons(const Row& row)
    : look(row.look),
      cell(row.nameCell),
      nameLabel(row.nameLabel),
      slot(makeIcon("MembershipIcon", SLOT_LEFT, look.iconSize))
{
    if (!look.isTenFoot)
        return;
    // Two pixels larger and shifted by one, it shows a one-pixel rim around the slot: 66 around
    // 64.
    Set(makeIcon("Background", 0, look.iconSize + 2),
        {
            prop::Position = {0, -1, 0, -1},
            prop::Image = "qmrasset://textures/ui/PlayerList/CharacterBackgroundImage.png",
            prop::Parent = slot,
        });
}

void NameIcons::updateSocialIcon(std::string_view picture)
{
    // At a desk this is 1 + 16 + 2 = 19, and a social icon moves the name on to 37.
    const double afterSlot = SLOT_LEFT + look.iconSize + ENTRY_PAD;
    if (picture.empty() && socialIcon) {
        std::exchange(socialIcon, nullptr)->destroy();
        startNameAt(afterSlot);
    } else if (!picture.empty() && !socialIcon) {
        socialIcon = makeIcon("SocialIcon", afterSlot, look.iconSize);
        startNameAt(afterSlot + look.iconSize + ENTRY_PAD);
    }
    if (socialIcon)
        socialIcon->Image = std::string(picture);
}

void NameIcons::showVerifiedBadge()
{
    verifiedBadge = Set(makeIcon("VerifiedIcon", 0, look.badgeSize), {prop::Image = "qmrassetid://905"});
    placeVerifiedBadge();
}

Ref<ImageLabel> NameIcons::makeIcon(const std::string& name, double left, double size) const
{
    return Create<ImageLabel>({
        prop::Name = name,
        prop::Position = {NAME_INDENT, left, 0.5, -size / 2},
        prop::Size = {0, size, 0, size},
        prop::BackgroundTransparency = 1,
        prop::BorderWidth = 0,
        prop::ZIndex = look.zIndex,
        prop::Parent = cell,
    });
}

void NameIcons::startNameAt(double left)
{
    nameLabel->Position = {NAME_INDENT, left, 0.245, 0};
    // Whatever the start, the right edge stays at the cell's name width: 37 + 133 = 170.
    nameLabel->Size = {-NAME_INDENT, look.NameEntrySizeX - left, 0.5, 0};
    if (verifiedBadge)
        placeVerifiedBadge();
}

void NameIcons::placeVerifiedBadge()
{
    // The badge follows the text but stays inside the label. In a label 133 wide, a text of 100
    // puts it at 102, and one of 130 at 117.
    const double afterText = std::min(nameLabel->TextBounds->X + ENTRY_PAD, nameLabel->Size->X.Offset - look.badgeSize);
    verifiedBadge->Position = {NAME_INDENT, nameLabel->Position->X.Offset + afterText, 0.5, -look.badgeSize / 2};
}

} // namespace quelmar::playerlist
