// The buttons along the dialog's bottom edge, with their gamepad hints.
#pragma once

#include "CoreScripts/PurchasePromptScript2/Layout.h"
#include "CoreScripts/PurchasePromptScript2/Views.h"

namespace quelmar::purchase {

class ButtonRow {
public:
    ButtonRow(Client& client, const Layout& layout, const Ref<Frame>& container);

    // Shows these and hides the others.
    void setButtonsVisible(const std::vector<Button>& shown);

    Event<Button> Clicked;

private:
    void onInputChanged(const Input& input);

    std::map<Button, Ref<ImageButton>> buttons;
    std::vector<Ref<ImageLabel>> hints;
};

} // namespace quelmar::purchase
