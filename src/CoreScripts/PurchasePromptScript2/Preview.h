// The picture beside the dialog's text.
#pragma once

#include "CoreScripts/PurchasePromptScript2/Layout.h"
#include "CoreScripts/PurchasePromptScript2/PurchaseData.h"

namespace quelmar::purchase {

class Preview {
public:
    Preview(Client& client, const Layout& layout, const Ref<Frame>& container);

    void showItem(const PurchaseData& data);
    void showError();

private:
    void show(const std::string& address);
    bool isThumbnailFinal(std::int64_t assetId);

    Client& client;
    const Ref<ImageLabel> image;
    int changeCount = 0; // a thumbnail that is confirmed late must not replace a newer picture
};

} // namespace quelmar::purchase
