// The first page of a small touch screen: resume, reset and leave.
#pragma once

#include "Modules/Settings/SettingsPageFactory.h"

namespace quelmar {

class HomePage : public SettingsPage {
public:
    static constexpr std::string_view Path = "Settings/Pages/Home";

    explicit HomePage(Client& client);
};

} // namespace quelmar
