// What nearly every component needs. This header is precompiled; a service's own header is included beside it.
#pragma once

#include "platform/Classes.h"
#include "platform/Client.h"
#include "platform/Server.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Pending.h"
#include "platform/text/Utf8.h"

#include <array>
#include <cmath>
#include <utility>
