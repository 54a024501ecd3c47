/*
 * Creates the dialog before the flow, which keeps a reference to it, and leaves both in the
 * script's keeping.
 */
#include "CoreScripts/PurchasePromptScript2/PurchasePromptScript2.h"

#include "CoreScripts/PurchasePromptScript2/PurchaseFlow.h"
#include "Modules/TenFootInterface/TenFootInterface.h"

namespace quelmar {

void runPurchasePromptScript2(Client& client, Script& script)
{
    auto& dialog = script.keep<purchase::PurchaseDialog>(client, isTenFoot(client));
    script.keep<purchase::PurchaseFlow>(client, dialog);
}

} // namespace quelmar
