/*
 * Turns messages into lines for the history and manages the panel that holds them. The public Add
 * methods differ in how they prepare a line and meet in add(), which queues it and, unless it is
 * silent, reports activity to the fader and raises the count.
 */
#include "Modules/Chat/ChatWindow.h"

#include "Modules/Chat/HookValues.h"
#include "Modules/Chat/TextRules.h"

namespace quelmar::chat {
namespace {

constexpr Vec2 TOP_BAR_PLACE{0, PANEL_GAP};
constexpr Vec2 CLASSIC_PLACE{8, 37};

} // namespace

// ChatContainer is declared ahead of history and windowFader, whose initialisers use it; that
// order must stay.
ChatWindow::ChatWindow(Context& context)
    : ChatContainer(Create<Frame>({
          prop::Name = "ChatWindowContainer",
          prop::Visible = false,
          prop::BackgroundColor = usesTopBar(context.client) ? PANEL_GREY : BLACK,
          prop::BackgroundTransparency = 1,
          prop::BorderWidth = 0,
          prop::Parent = context.client.root,
      })),
      context(context)
{
    fitToScreen();
    ChatContainer->AbsoluteSize.onChange(&history, &History::OnResize);
}

void ChatWindow::AddChatMessage(ChatMessage message)
{
    // Filters first, so that the test for "/" sees the text as it would be shown.
    message.text = FilterUnprintableCharacters(client.flags, message.text);
    if (!message.text.starts_with('/'))
        add(std::make_unique<ChatLine>(context, message));
}

void ChatWindow::AddSystemChatMessage(std::string_view text, bool silently)
{
    add(std::make_unique<ChatLine>(client, context.settings, text), silently);
}

void ChatWindow::AddDeveloperSystemChatMessage(const Value& description)
{
    const auto text = description["Text"].text();
    if (!text)
        return;
    // Works on a copy, so the chat's own settings stay unchanged and fill in for fields that are
    // missing or unreadable.
    Settings settings = context.settings;
    settings.DefaultMessageTextColor = readColor(description["Color"]).value_or(settings.DefaultMessageTextColor);
    settings.Font = readFont(description["Font"]).value_or(settings.Font);
    settings.FontSize = readFontSize(description["FontSize"]).value_or(settings.FontSize);
    add(std::make_unique<ChatLine>(client, settings, *text));
}

void ChatWindow::setEnabled(bool enabled)
{
    ChatContainer->Visible = enabled && client.world->players->ClassicChat;
}

void ChatWindow::fitToScreen()
{
    const Vec2 corner = windowCorner(client);
    ChatContainer->Position = Dim2::pixels(usesTopBar(client) ? TOP_BAR_PLACE : CLASSIC_PLACE);
    // Subtracting the position puts the lower right corner at the given share of the screen. With
    // a share of 0.3, a screen 1000 wide and a left edge at 8, the width is 300 - 8 = 292.
    ChatContainer->Size = Dim2{corner.X, 0, corner.Y, 0} - ChatContainer->Position;
}

void ChatWindow::add(std::unique_ptr<ChatLine> line, bool silently)
{
    // Queued before the event fires, so the history already has the line when listeners hear of
    // the new count.
    history.PushMessageIntoQueue(std::move(line));
    if (silently)
        return;
    windowFader.noteActivity();
    MessageCountChanged.fire(++messageCount);
}

} // namespace quelmar::chat
