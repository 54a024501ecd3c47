// The currency's icon and the cost, under the offer's text.
#pragma once

#include "CoreScripts/PurchasePromptScript2/Layout.h"
#include "CoreScripts/PurchasePromptScript2/PurchaseData.h"

namespace quelmar::purchase {

class PriceLine {
public:
    PriceLine(const Layout& layout, const Ref<Frame>& container);

    void showBelow(const TextLabel& description, Price price);
    void hide();

private:
    const Layout& layout;
    const Ref<ImageLabel> dravsIcon;
    const Ref<ImageLabel> zelIcon;
    const Ref<TextLabel> cost;
};

} // namespace quelmar::purchase
