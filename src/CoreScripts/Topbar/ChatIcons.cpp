/*
 * Builds the chat icon and, on touch devices with the flag on, a second icon that only shows and
 * hides the chat. Both take their state from the Chat module's signals, so they also follow
 * changes that did not start with a click. The count of unread lines hangs on one of the two, and
 * hasVisibilityIcon settles which. The handlers keep references to the Chat and the Client, which
 * must outlive the buttons.
 */
#include "CoreScripts/Topbar/Icon.h"
#include "CoreScripts/Topbar/Icons.h"
#include "Modules/Chat/Chat.h"

namespace quelmar::topbar {
namespace {

constexpr Icon::Look CHAT{"Chat", "ChatIcon", "qmrasset://textures/ui/Chat/Chat.png",
                          "qmrasset://textures/ui/Chat/ChatDown.png"};
constexpr Icon::Look CHAT_VISIBLE{"ChatVisible", "ChatVisibleIcon", "qmrasset://textures/ui/Chat/ToggleChat.png",
                                  "qmrasset://textures/ui/Chat/ToggleChatDown.png"};

constexpr double COUNTER_SIZE = 18;
constexpr Dim2 COUNTER_POSITION{1, -12, 0, -1};
constexpr int LARGEST_COUNT = 99;
constexpr Seconds DEBOUNCE_TIME = 0.25;

// Both creators ask this, so that the counter sits on the second icon where there is one and on
// the chat icon otherwise.
bool hasVisibilityIcon(const Client& client)
{
    return client.device.hasTouch && client.flags.isOn("MobileToggleChatVisibleIcon");
}

// The number can be negative when the message count falls below what was seen, hence the test for
// zero or less. 99 is written out, 100 becomes "!", which still fits the small badge.
std::string unreadText(int unread)
{
    if (unread <= 0)
        return "";
    return unread > LARGEST_COUNT ? "!" : std::to_string(unread);
}

// Counts the lines that have come since the chat was last visible.
Ref<ImageLabel> CreateUnreadMessagesNotifier(Chat& chat)
{
    const auto label = Set(makeItemText("ChatCounterText", Font::SansBold), {prop::Size = FULL_SIZE});
    auto counter = Create<ImageLabel>({
        prop::Name = "ChatCounter",
        prop::Position = COUNTER_POSITION,
        prop::Size = {0, COUNTER_SIZE, 0, COUNTER_SIZE},
        prop::BackgroundTransparency = 1,
        prop::Image = "qmrasset://textures/ui/Chat/MessageCounter.png",
        label,
    });

    // The lambda is copied into two handlers, so the seen count lives behind a shared pointer; a
    // plain int would give each copy its own. With 5 seen and the chat hidden, a count of 8 shows
    // "3". Once the chat is visible, seen becomes 8 and the counter disappears.
    const auto showCount = [&chat, counter, label, seen = std::make_shared<int>(0)](int count) {
        if (chat.GetVisibility())
            *seen = count;
        label->Text = unreadText(count - *seen);
        counter->Visible = count > *seen;
    };
    chat.VisibilityStateChanged.connect([&chat, showCount] { showCount(chat.GetMessageCount()); });
    chat.MessagesChanged.connect(showCount);
    // Lines that came before the icon was made count as unread if the chat is hidden now, because
    // seen starts at 0.
    showCount(chat.GetMessageCount());
    return counter;
}

void showVisibility(const Icon& icon, Chat& chat)
{
    chat.VisibilityStateChanged.connect([icon](bool visible) { icon.showDown(visible); });
    icon.showDown(chat.GetVisibility());
}

// The press that ends the typing may be on the icon itself, and its click must not start the typing again.
void focusOnClick(const Icon& icon, Client& client, Chat& chat)
{
    const auto focusChangedAt = std::make_shared<Seconds>(0);
    chat.ChatBarFocusChanged.connect([icon, &client, focusChangedAt](bool focused) {
        icon.showDown(focused);
        *focusChangedAt = client.tasks.now();
    });
    icon.button->Clicked.connect([&client, &chat, focusChangedAt] {
        // Gaining and losing the focus both set the time. If the focus goes at 10.0 s, a click at
        // 10.1 s is dropped and one at 10.4 s opens the chat bar.
        if (client.tasks.now() - *focusChangedAt <= DEBOUNCE_TIME)
            return;
        if (client.device.hasTouch && !chat.GetVisibility())
            chat.ToggleVisibility();
        chat.FocusChatBar();
    });
}

} // namespace

Ref<GuiObject> CreateChatIcon(Strip& strip)
{
    Client& client = strip.client;
    // Tested before the module is required, so this platform never waits for the chat here.
    if (client.device.platform == Platform::XboxOne)
        return nullptr;

    Chat& chat = client.require<Chat>();
    const Icon icon(strip, CHAT);
    if (!hasVisibilityIcon(client))
        CreateUnreadMessagesNotifier(chat)->Parent = icon.image;
    strip.topbarEnabledChangedEvent.connect(&chat, &Chat::TopbarEnabledChanged);

    const Players& players = *client.world->players;
    const bool isBubbleOnly = players.BubbleChat && !players.ClassicChat;
    if (client.device.hasTouch || isBubbleOnly)
        focusOnClick(icon, client, chat);
    else
        icon.button->Clicked.connect(&chat, &Chat::ToggleVisibility);

    // Without touch the icon shows whether the chat is visible; with touch its look follows the
    // focus of the chat bar alone. The handler is connected before the toggle, so that it hears of
    // the change.
    if (!client.device.hasTouch) {
        showVisibility(icon, chat);
        chat.ToggleVisibility(); // the chat starts hidden
    }
    return icon.button;
}

Ref<GuiObject> CreateMobileHideChatIcon(Strip& strip)
{
    if (!hasVisibilityIcon(strip.client))
        return nullptr;

    Chat& chat = strip.client.require<Chat>();
    const Icon icon(strip, CHAT_VISIBLE);
    CreateUnreadMessagesNotifier(chat)->Parent = icon.image;
    icon.button->Clicked.connect(&chat, &Chat::ToggleVisibility);
    showVisibility(icon, chat);
    return icon.button;
}

} // namespace quelmar::topbar
