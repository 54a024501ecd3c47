/*
 * Builds one row of the chat history and fades it in and out. A system line is a single wrapped
 * label. A player line is laid out from left to right, with `left` as the running position: a
 * prefix or dot, the team mark, the name, and the message, which shares its start with the name.
 * The texts are gathered in `texts`, so that the fades reach them together. Click handlers and the
 * staff check hold the Context by reference, so it must outlive them.
 */
#include "Modules/Chat/ChatLine.h"

#include "Modules/Chat/TextRules.h"

namespace quelmar::chat {
namespace {

constexpr double TALLEST_TEXT = 1000;
constexpr std::size_t LONGEST_TEXT = 16 * 1024; // bytes; more than fits into that height
constexpr double LINE_GAP = 1;
constexpr double DOT_SIZE = 14;
constexpr double DOT_GAP = 3;
constexpr double DOT_DROP = 2;
constexpr double MARK_GAP = 1;
constexpr Color NAME_HIGHLIGHT{0, 1, 1};
constexpr Seconds TEXT_FADE_TIME = 1;
constexpr Seconds STROKE_FADE_TIME = 0.85;

bool isOwnWhisper(const Client& client, const ChatMessage& message)
{
    return message.type == ChatType::Whisper && message.sender == client.localPlayer;
}

// The player whom the line names. May be null.
const Ref<Player>& namedPlayer(const Client& client, const ChatMessage& message)
{
    // The user's own whisper to Ann names Ann, while a whisper from Ann names her as the sender.
    return isOwnWhisper(client, message) ? message.receiver : message.sender;
}

Color playerColorOf(const Context& context, const ChatMessage& message)
{
    const auto& player = namedPlayer(context.client, message);
    // Must come before the player is used below, as a message may have nobody to name.
    if (!player)
        return context.settings.DefaultMessageTextColor;
    // The team's colour is for players on a team who are not whispering; the others get a colour
    // computed from their name.
    if (message.type == ChatType::Whisper || player->Neutral)
        return ComputeChatColor(player->Name.get());
    return player->TeamColor->color;
}

// The message runs in the direction of its own first letter, the blanks before it left to right. Plain ASCII runs left
// to right anyway.
std::string isolated(std::string_view message)
{
    // Where char is signed, the byte 0xC3 would be -61 and pass for ASCII without the cast.
    if (std::all_of(message.begin(), message.end(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; }))
        return std::string(message);
    return std::string(ISOLATE_BEGIN).append(message).append(ISOLATE_END);
}

} // namespace

// The common part of both kinds of line. The settings are copied into the line, because a caller
// may pass a temporary set, as AddDeveloperSystemChatMessage() does. The container has no height
// until OnResize() gives it one.
ChatLine::ChatLine(Client& client, const Settings& settings)
    : client(client),
      settings(settings),
      fontSize(IsSmallScreenSize(client) ? settings.SmallScreenFontSize : settings.FontSize),
      container(Create<Frame>({
          prop::Name = "MessageContainer",
          prop::Size = {1, 0, 0, 0},
          prop::BackgroundTransparency = 1,
      }))
{
}

ChatLine::ChatLine(Client& client, const Settings& settings, std::string_view text) : ChatLine(client, settings)
{
    messageLabel = addText<TextLabel>("SystemChatMessage", settings.DefaultMessageTextColor);
    Set(messageLabel, {
                          prop::Size = FULL_SIZE,
                          prop::TextWrapped = true,
                          prop::Text = std::string(utf8::prefix(text, LONGEST_TEXT)),
                      });
}

ChatLine::ChatLine(Context& context, const ChatMessage& message) : ChatLine(context.client, context.settings)
{
    // FadeIn() reads this: the texts of a player line become active when shown, those of a system
    // line do not.
    takesInput = true;
    const Color playerColor = playerColorOf(context, message);
    addPrefix(message, playerColor);
    if (message.type == ChatType::Team)
        addTeamMark(context, playerColor);
    // addName() leaves `left` where it is and returns the width instead, since the message label
    // begins at the same place and skips the name by indenting.
    addMessage(utf8::prefix(message.text, LONGEST_TEXT), addName(context, message, playerColor));
    markIfStaff(context, message.sender);
}

ChatLine::~ChatLine()
{
    // Stops the tweens before the objects they change are destroyed.
    cancelFades();
    container->destroy();
}

void ChatLine::OnResize()
{
    // A text 300 high gives a line of 301, the gap included; one of 1500 is capped and gives 1001.
    container->Size = {1, 0, 0, std::min(messageLabel->TextBounds->Y, TALLEST_TEXT) + LINE_GAP};
}

void ChatLine::FadeIn()
{
    container->Visible = true;
    // Has to precede the assignments below, or a tween still running would write over them.
    cancelFades();
    for (const auto& text : texts) {
        text->TextTransparency = 0;
        text->OutlineTransparency = settings.TextStrokeTransparency;
        text->Active = takesInput;
    }
    if (dot)
        dot->ImageTransparency = 0;
}

void ChatLine::FadeOut(bool instant)
{
    // Hides the container and leaves the transparencies as they are; FadeIn() sets them afresh.
    if (instant) {
        container->Visible = false;
        return;
    }
    for (const auto& text : texts) {
        fade(text, text->TextTransparency, TEXT_FADE_TIME);
        fade(text, text->OutlineTransparency, STROKE_FADE_TIME);
        // Input ends when the fade begins, not when the text has vanished.
        text->Active = false;
    }
    if (dot)
        fade(dot, dot->ImageTransparency, TEXT_FADE_TIME);
}

// Places the text at the present `left` but does not advance it; size and content are up to the
// caller. Registering the text in `texts` is what makes it take part in the fades.
template <class Text>
Ref<Text> ChatLine::addText(const std::string& name, const Color& color)
{
    auto text = Create<Text>({
        prop::Name = name,
        prop::Position = {0, left, 0, 0},
        prop::BackgroundTransparency = 1,
        prop::BorderWidth = 0,
        prop::Selectable = false,
        prop::Font = settings.Font,
        prop::FontSize = fontSize,
        prop::TextAlignX = AlignX::Left,
        prop::TextAlignY = AlignY::Top,
        prop::TextColor = color,
        prop::OutlineColor = settings.TextStrokeColor,
        prop::OutlineTransparency = settings.TextStrokeTransparency,
        prop::Parent = container,
    });
    texts.push_back(text);
    return text;
}

// A short text that is as large as it measures. Nothing in a line is clickable on a touch device.
Ref<TextObject> ChatLine::addMark(const std::string& name, const std::string& text, const Color& color, bool clickable)
{
    Ref<TextObject> mark;
    if (clickable && !client.device.hasTouch)
        mark = addText<TextButton>(name, color);
    else
        mark = addText<TextLabel>(name, color);
    // Lifts the marks over the message label, which begins underneath the name.
    mark->ZIndex = clickable ? 2 : 1;
    mark->Text = text;
    // The bounds are those of the text, so it has to be set first.
    mark->Size = Dim2::pixels(mark->TextBounds);
    return mark;
}

double ChatLine::widthOf(std::string_view text) const
{
    return lineWidth(client.screen.stage.fonts, client.screen.stage.segmenter, text, settings.Font,
                     lineHeight(settings.Font, fontSize));
}

void ChatLine::addPrefix(const ChatMessage& message, const Color& playerColor)
{
    // A whisper gets a word in front, other messages a dot if there is no top bar. With the top
    // bar they get neither, and `left` stays 0.
    if (message.type == ChatType::Whisper) {
        const bool own = isOwnWhisper(client, message);
        const auto prefix = addMark(own ? "WhisperTo" : "WhisperFromText", own ? "To " : "From ",
                                    settings.DefaultMessageTextColor, /*clickable=*/false);
        left += prefix->Size->X.Offset;
    } else if (!usesTopBar(client)) {
        // Centres the dot on the font size, then drops it by 2: size 18 gives (18 - 14) / 2 + 2 =
        // 4. For a font smaller than the dot, the first part is held at 0.
        dot = Create<ImageLabel>({
            prop::Name = "UserNameDot",
            prop::Position = {0, 0, 0, std::max(0.0, (fontSize - DOT_SIZE) / 2) + DOT_DROP},
            prop::Size = {0, DOT_SIZE, 0, DOT_SIZE},
            prop::BackgroundTransparency = 1,
            prop::Image = "qmrasset://textures/ui/chat_teamButton.png",
            prop::ImageColor = playerColor,
            prop::Parent = container,
        });
        left += DOT_SIZE + DOT_GAP;
    }
}

void ChatLine::addTeamMark(Context& context, const Color& playerColor)
{
    const auto mark = addMark("ChatMode", "[Team]", playerColor, /*clickable=*/true);
    // On a touch device addMark() has made a label, so the cast yields null and there is nothing
    // to connect.
    if (const auto button = as<TextButton>(mark))
        button->Clicked.connect([&context] { context.SelectChatModeEvent.fire(ChatType::Team); });
    left += mark->Size->X.Offset + MARK_GAP;
}

// Returns the name's width.
double ChatLine::addName(Context& context, const ChatMessage& message, const Color& playerColor)
{
    const Ref<Player> player = namedPlayer(client, message);
    const auto name = addMark("PlayerName", "[" + (player ? player->Name.get() : "") + "]:", playerColor,
                              /*clickable=*/true);
    name->BackgroundColor = NAME_HIGHLIGHT;
    // Without a player the name reads "[]:" and gets no handlers.
    if (const auto button = as<TextButton>(name); button && player) {
        button->Clicked.connect([&context, player] { context.SelectPlayerEvent.fire(player); });
        button->RightClicked.connect(
            [&context, sender = message.sender, name] { context.namePopup.toggle(sender, name); });
    }
    return name->Size->X.Offset;
}

// The label starts under the name and its text with blanks, so that only the first row is indented.
void ChatLine::addMessage(std::string_view text, double nameWidth)
{
    // Rounds up and adds one blank as a gap: a name 50 wide with blanks of 4 gives ceil(12.5) + 1
    // = 14 blanks, or 56. The lower limit of 1 prevents a division by zero.
    const double blanks = std::ceil(nameWidth / std::max(widthOf(" "), 1.0)) + 1;
    const std::string indent(static_cast<std::size_t>(blanks), ' ');
    messageLabel = addText<TextLabel>("ChatMessage", settings.DefaultMessageTextColor);
    // The width is the container's less `left`, so the label ends at the container's right edge.
    Set(messageLabel, {prop::Size = {1, -left, 1, 0}, prop::TextWrapped = true, prop::Text = indent + isolated(text)});
    // Reads the text back after setting it, as the label may then hold REFUSED_TEXT. The
    // replacement needs the indent as well, or it would lie under the name.
    if (messageLabel->Text == REFUSED_TEXT)
        messageLabel->Text = indent + "[Content Deleted]";
}

// The line does not wait for an answer that is still to come: later lines would overtake it.
void ChatLine::markIfStaff(Context& context, const Ref<Player>& sender)
{
    // Captures the label and not `this`, because the line may be gone when the answer arrives; the
    // label is then found destroyed and left alone.
    client.tasks.start([&context, sender, label = messageLabel] {
        if (!context.staff.IsPlayerAdminAsync(sender) || label->isDestroyed())
            return;
        const auto [top, bottom] = context.settings.AdminTextGradient;
        label->TextColor = WHITE;
        Create<Gradient>({
            prop::Name = "AdminGradient",
            prop::TopColor = top,
            prop::BottomColor = bottom,
            prop::Parent = label,
        });
    });
}

void ChatLine::fade(const Ref<Object>& object, Property<double>& transparency, Seconds duration)
{
    // Runs from the present value to 1, fully transparent. At linear speed, a text at 0 with a
    // duration of 1 second reaches 0.5 after half a second. The tween stays in the list, even when
    // finished, until cancelFades().
    fadeRoutines.push_back(TweenProperty(client, object, transparency, transparency, 1, duration, GetEaseLinear()));
}

void ChatLine::cancelFades()
{
    // The list is emptied before the first Cancel(), so nothing that a cancellation sets off can
    // alter the list being walked.
    for (const auto& tween : std::exchange(fadeRoutines, {}))
        tween->Cancel();
}

} // namespace quelmar::chat
