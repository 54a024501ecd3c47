// The look that the bar's items share.
#pragma once

#include "CoreScripts/Topbar/Strip.h"

namespace quelmar::topbar {

// A clear button of the bar's height.
Ref<ImageButton> makeItemButton(const std::string& name, double width);

// The small white text of the items.
Ref<TextLabel> makeItemText(const std::string& name, Font font);

// A button with a picture that tells whether what it stands for is on.
class Icon {
public:
    struct Look {
        const char* buttonName;
        const char* imageName;
        const char* normalImage;
        const char* downImage = normalImage;
    };

    Icon(const Strip& strip, const Look& look);

    void showDown(bool down) const { image->Image = down ? look.downImage : look.normalImage; }

    const Look look;
    const Ref<ImageButton> button;
    const Ref<ImageLabel> image;
};

} // namespace quelmar::topbar
