// The user's choices in a conversation: up to four buttons and the goodbye button, built once and reused.
#pragma once

#include "CoreScripts/MainBotChatScript2/Tone.h"

namespace quelmar::dialogs {

inline constexpr std::string_view STANDARD_GOODBYE = "Goodbye!";

class ChoiceFrame {
public:
    static constexpr std::size_t MOST_CHOICES = 4;

    ChoiceFrame(Client& client, const Ref<Object>& container);

    // Offers the first four choices and, where it has a text, the goodbye.
    void present(std::vector<Ref<DialogChoice>> choices, const std::optional<std::string>& goodbye, DialogTone tone);
    void hide();

    // On a small touch screen the choices take the place of the touch controls until this is called.
    void restoreTouchControls();

    Event<Ref<DialogChoice>> ChoicePicked;
    Event<std::string> GoodbyePicked;

private:
    struct Metrics {
        int rowHeight; // also the font's size
        double width;
    };

    struct Button {
        Ref<TextButton> button;
        Ref<TextLabel> prompt;

        void light(bool lit) const;
    };

    Button makeButton() const;
    double widthBesideHotbar(Vec2 margin) const;
    double layOut(const Button& choice, const std::string& text, double top) const;
    void hideTouchControls();

    Client& client;
    const bool isSmallTouchScreen;
    const Metrics metrics;
    const Ref<Frame> dialogFrame;
    const Ref<Frame> frame;
    std::array<Button, MOST_CHOICES> choiceButtons;
    Button goodbyeButton;
    std::vector<Ref<DialogChoice>> offered; // by button
    Ref<GuiObject> touchControls;           // while they are hidden
};

} // namespace quelmar::dialogs
