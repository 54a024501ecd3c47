// How toasts and banners look.
#pragma once

#include "platform/Platform.h"

namespace quelmar::notifications {

inline constexpr double NOTIFICATION_Y_OFFSET = 64; // a toast's height, without the buttons that hang below it
inline constexpr double TOAST_GAP = 4;
inline constexpr Seconds TWEEN_TIME = 0.35;
inline constexpr Motion SLIDE{Curve::Sine, Ease::InOut, TWEEN_TIME};

enum class ButtonPlace { Left, Right, Across };

// Unparented. An empty image address means no image.
Ref<Frame> createNotification(Client& client, const std::string& title, const std::string& text,
                              const std::string& image);

Ref<TextButton> makeToastButton(const std::string& name, const std::string& text, ButtonPlace place);

// Slides a large toast in from the top edge, and waits until it is gone again.
void showBanner(Client& client, const std::string& title, const std::string& text);

} // namespace quelmar::notifications
