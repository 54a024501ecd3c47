// The pictures in a player's name cell: the icon slot, the social icon and the verified badge.
#pragma once

#include "Modules/PlayerlistModule/Row.h"

namespace quelmar::playerlist {

// Only this moves the name label, so the badge follows the name without a listener on any row.
class NameIcons {
public:
    explicit NameIcons(const Row& row);

    void setSlotPicture(const std::string& picture) { slot->Image = picture; }

    // An empty picture takes the icon away.
    void updateSocialIcon(std::string_view picture);
    void showVerifiedBadge();

private:
    Ref<ImageLabel> makeIcon(const std::string& name, double left, double size) const;
    void startNameAt(double left);
    void placeVerifiedBadge();

    const Look& look;
    const Ref<TextButton> cell;
    const Ref<TextLabel> nameLabel;
    const Ref<ImageLabel> slot;
    Ref<ImageLabel> socialIcon;
    Ref<ImageLabel> verifiedBadge;
};

} // namespace quelmar::playerlist
