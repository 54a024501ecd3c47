// The modal dialog. It shows what it is given and reports the user's choice; it decides nothing.
#pragma once

#include "CoreScripts/PurchasePromptScript2/ButtonRow.h"
#include "CoreScripts/PurchasePromptScript2/Preview.h"
#include "CoreScripts/PurchasePromptScript2/PriceLine.h"
#include "CoreScripts/PurchasePromptScript2/Spinner.h"

namespace quelmar::purchase {

class PurchaseDialog {
public:
    PurchaseDialog(Client& client, bool isTenFoot);

    void setView(const View& view, const PurchaseData& data);

    // The texts and buttons alone: the picture and the price stay as they are.
    void setWording(const View& view);

    // Slides in, without the spinner, and takes the gamepad.
    void show();

    // Lets the gamepad go and slides out.
    void hide(Job onHidden);

    void startPurchaseAnimation();
    void stopPurchaseAnimation();

    void enableControllerInput();
    void disableControllerInput();

    // Neither fires while the spinner runs.
    Event<> Confirmed; // the left button or gamepad A
    Event<> Dismissed; // "Cancel", "OK" or gamepad B

private:
    void fitDescription();
    void report(const Event<>& choice) const;

    Client& client;
    const bool isTenFoot;
    const Layout& layout;
    const Ref<Frame> frame;
    const Ref<Frame> container;
    Preview preview;
    const Ref<TextLabel> description;
    PriceLine priceLine;
    const Ref<TextLabel> balanceLine;
    ButtonRow buttons;
    Spinner spinner;
};

} // namespace quelmar::purchase
