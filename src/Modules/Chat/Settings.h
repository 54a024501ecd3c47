// How the chat looks, and how it tells devices and screens apart.
#pragma once

#include "platform/Platform.h"

namespace quelmar::chat {

inline constexpr Color PANEL_GREY = Color::rgb(31, 31, 31);
inline constexpr double PANEL_GAP = 2; // above the window, and between the window and the bar

struct Settings {
    Color GlobalTextColor;
    Color WhisperTextColor = Color::rgb(77, 139, 255);
    Color TeamTextColor = Color::rgb(230, 207, 0);
    Color DefaultMessageTextColor = Color::rgb(255, 255, 243);
    std::array<Color, 2> AdminTextGradient{Color::rgb(127, 219, 255), Color::rgb(31, 122, 166)}; // top, bottom
    double TextStrokeTransparency = 0.75;
    Color TextStrokeColor = Color::rgb(34, 34, 34);
    quelmar::Font Font = quelmar::Font::SansBold;
    int SmallScreenFontSize = 14;
    int FontSize = 18;
    std::size_t MaxWindowChatMessages = 50;
    std::size_t MaxCharactersInMessage = 140; // bytes
};

Settings standardSettings(const Client& client);

// With the top bar, the bar sits under the window; in the classic layout it is a strip at the foot of the screen.
bool usesTopBar(const Client& client);

// The game shows speech bubbles and no chat window.
bool isBubbleOnly(const Client& client);

// A phone's width.
bool IsSmallScreenSize(const Client& client);

// Where the window's lower right corner falls on this screen, in fractions of the root.
Vec2 windowCorner(const Client& client);

} // namespace quelmar::chat
