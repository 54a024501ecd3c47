// The platform's editor. An engine provides this, on clients and server alike, only while the game runs inside it.
#pragma once

namespace quelmar {

struct Editor {};

} // namespace quelmar
