// Makes GUI objects in the console's look.
#pragma once

#include "Modules/DeveloperConsoleModule/Icon.h"
#include "Modules/DeveloperConsoleModule/Style.h"

namespace quelmar::console {

class Primitives {
public:
    // Some users have window colours of their own.
    explicit Primitives(Client& client);

    // With the window's background.
    Ref<quelmar::Frame> Frame(Body<quelmar::Frame> body) const;
    Ref<quelmar::TextLabel> TextLabel(Body<quelmar::TextLabel> body) const;
    Ref<quelmar::TextBox> TextBox(Body<quelmar::TextBox> body) const;
    Ref<TextButton> Button(Body<TextButton> body) const;
    Ref<quelmar::ImageButton> ImageButton(Body<quelmar::ImageButton> body) const;

    // Without a background. The frame and the image fill their parent, and the text is aligned left.
    Ref<quelmar::Frame> FolderFrame(Body<quelmar::Frame> body) const;
    Ref<quelmar::TextLabel> InvisibleTextLabel(Body<quelmar::TextLabel> body) const;
    Ref<TextButton> InvisibleButton(Body<TextButton> body) const;
    Ref<ImageLabel> InvisibleImageLabel(Body<ImageLabel> body) const;

    // A patch of its background colour.
    Ref<quelmar::Frame> OpaqueFrame(Body<quelmar::Frame> body) const;

    Client& client;

private:
    template <class T>
    Ref<T> styled(double transparency = Style::FrameTransparency) const;

    Color frameColor = Style::FrameColor;
    Color textColor = Style::TextColor;
};

} // namespace quelmar::console
