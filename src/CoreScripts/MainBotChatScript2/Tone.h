// How a dialog's tone colours its billboard, its choices and its speech.
#pragma once

#include "platform/Platform.h"
#include "platform/scene/Dialog.h"
#include "platform/services/SpeechService.h"

namespace quelmar::dialogs {

// Ties each tone to one matching set of speech colour, skin and notification image, so that the
// three can't drift apart.
struct ToneLook {
    SpeechColor speech;
    Skin skin;
    const char* notification;
};

constexpr ToneLook lookOf(DialogTone tone)
{
    switch (tone) {
    case DialogTone::Friendly:
        return {SpeechColor::Green, Skin::ChatGreen, "qmrasset://textures/ui/chatBubble_green_notify_bkg.png"};
    case DialogTone::Enemy:
        return {SpeechColor::Red, Skin::ChatRed, "qmrasset://textures/ui/chatBubble_red_notify_bkg.png"};
    // Leaves the switch rather than returning, so a neutral tone and a value outside the
    // enumerators share the blue look.
    case DialogTone::Neutral: break;
    }
    return {SpeechColor::Blue, Skin::ChatBlue, "qmrasset://textures/ui/chatBubble_blue_notify_bkg.png"};
}

} // namespace quelmar::dialogs
