// The default screen's dark cover, with the place's name, the spinner and the close button.
#pragma once

#include "LoadingScript/InfoProvider.h"

namespace quelmar::loading {

class Cover {
public:
    Cover(Client& client, bool isTenFoot);

    void showPlace(const PlaceInfo& place);
    void showMessage(const std::string& text);
    void revealCloseButton();

    // Waits until it has faded.
    void fadeAndDestroyBlackFrame();

    const Ref<Frame> frame;

private:
    void addSpinner(bool isMobile);
    void addPlaceInfo(const Dim2& position);
    void tileBackgroundTexture();
    void animate(Seconds elapsed);
    bool isDotDue();
    void setFade(double transparency);

    Client& client;
    const bool isTenFoot;
    const Seconds startTime;
    Ref<ImageButton> closeButton;
    Ref<ImageLabel> spinner;
    Ref<TextLabel> loadingText;
    Ref<TextLabel> message;
    Ref<Frame> messageFrame;
    Ref<Frame> infoFrame;
    Ref<Frame> tiles;
    double backgroundImageTransparency = 0;

    bool knowsCreator = false;
    std::optional<Seconds> lastDotTime; // unset until the first frame
    std::size_t dotCount = 3;
    std::int64_t brickCountChange = 0; // the first count above 0
    std::int64_t lastBrickCount = 0;
    Connections whileCovering;
};

} // namespace quelmar::loading
