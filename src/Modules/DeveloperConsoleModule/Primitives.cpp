/*
 * Creates GUI objects that share the console's colours, font and layer. Each factory starts from
 * the common style, may add defaults of its own, and applies the caller's properties last, so that
 * the caller can override any of them. The colours are settled in the constructor and serve for
 * every object made afterwards.
 */
#include "Modules/DeveloperConsoleModule/Primitives.h"

namespace quelmar::console {
namespace {

// These are transparencies, so 0 hides what lies behind and 1 shows no background at all.
constexpr double OPAQUE = 0;
constexpr double INVISIBLE = 1;

struct UserColors {
    std::int64_t userId = 0;
    Color frame;
    // A row may leave this out, as the first one below does, and then gets the usual text colour.
    Color text = Style::TextColor;
};

constexpr std::array USER_COLORS{
    UserColors{8101, {0.05, 0.1, 0.25}},
    UserColors{8102, {0.05, 0.15, 0.1}, {0.75, 1, 0.8}},
};

} // namespace

Primitives::Primitives(Client& client) : client(client)
{
    // Without a row for the user, the colours keep the defaults from their declarations.
    const auto row = std::ranges::find(USER_COLORS, client.localPlayer->UserId.get(), &UserColors::userId);
    if (row != USER_COLORS.end()) {
        frameColor = row->frame;
        textColor = row->text;
    }
}

// The template is defined in this source file, so only the factories here can instantiate it. The
// checks on the type are made at compile time, and a plain frame is never given text properties.
template <class T>
Ref<T> Primitives::styled(double transparency) const
{
    auto object = Create<T>({
        prop::ZIndex = ZINDEX,
        prop::BackgroundColor = frameColor,
        prop::BackgroundTransparency = transparency,
        prop::BorderWidth = 0,
    });
    if constexpr (std::derived_from<T, TextObject>)
        Set(object, {prop::Text = "", prop::Font = Style::Font, prop::TextColor = textColor});
    if constexpr (std::derived_from<T, GuiButton>)
        object->AutoColor = false; // the console fades its buttons itself
    return object;
}

// Inside the class the name Frame means this method, so the type has to be written with its
// namespace. The same holds for the other factories named after their type.
Ref<Frame> Primitives::Frame(Body<quelmar::Frame> body) const
{
    return Set(styled<quelmar::Frame>(), body);
}

Ref<TextLabel> Primitives::TextLabel(Body<quelmar::TextLabel> body) const
{
    return Set(styled<quelmar::TextLabel>(), body);
}

Ref<TextBox> Primitives::TextBox(Body<quelmar::TextBox> body) const
{
    return Set(styled<quelmar::TextBox>(), body);
}

Ref<TextButton> Primitives::Button(Body<TextButton> body) const
{
    return Set(styled<TextButton>(), body);
}

Ref<ImageButton> Primitives::ImageButton(Body<quelmar::ImageButton> body) const
{
    return Set(styled<quelmar::ImageButton>(), body);
}

Ref<Frame> Primitives::FolderFrame(Body<quelmar::Frame> body) const
{
    // The full size is set between the style and the caller's properties, so a caller's own size
    // still wins.
    return Set(Set(styled<quelmar::Frame>(INVISIBLE), {prop::Size = FULL_SIZE}), body);
}

Ref<TextLabel> Primitives::InvisibleTextLabel(Body<quelmar::TextLabel> body) const
{
    return Set(Set(styled<quelmar::TextLabel>(INVISIBLE), {prop::TextAlignX = AlignX::Left}), body);
}

Ref<TextButton> Primitives::InvisibleButton(Body<TextButton> body) const
{
    return Set(styled<TextButton>(INVISIBLE), body);
}

Ref<ImageLabel> Primitives::InvisibleImageLabel(Body<ImageLabel> body) const
{
    return Set(Set(styled<ImageLabel>(INVISIBLE), {prop::Size = FULL_SIZE}), body);
}

Ref<Frame> Primitives::OpaqueFrame(Body<quelmar::Frame> body) const
{
    return Set(styled<quelmar::Frame>(OPAQUE), body);
}

} // namespace quelmar::console
