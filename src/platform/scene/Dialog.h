// The conversations of non-player characters, as game content places them in parts.
#pragma once

#include "platform/tree/Create.h"

namespace quelmar {

class Dialog : public Class<Dialog, Object> {
public:
    static constexpr std::string_view ClassName = "Dialog";

    Property<bool> InUse{this, "InUse"}; // the server's value reaches every client
};

} // namespace quelmar
