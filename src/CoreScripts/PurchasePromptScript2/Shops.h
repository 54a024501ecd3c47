// Where a user gets what a purchase lacks: the device's or console's store, or the platform's web site.
#pragma once

#include "platform/Client.h"

namespace quelmar::purchase {

struct DravsPackage {
    std::string productName; // in the store
    double amount = 0;
};

// Whether the device has a store of its own.
bool IsNativePurchasing(const Device& device);

// The store's smallest package that covers the need. May wait.
std::optional<DravsPackage> getDravsProductToBuyItem(Client& client, double needed);

// Waits for the user to finish in the store. True when they bought the package.
bool buyPackage(Client& client, const std::string& productName);

// Opens a page of the web site in the browser, and waits until its window is closed.
void visitPage(Client& client, std::string_view page);

} // namespace quelmar::purchase
