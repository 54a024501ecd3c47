/*
 * Joins the chat's GUI, its key, the screen inset and the script hooks behind the `Chat`
 * interface. Two states decide what happens: `visible`, changed by `ToggleVisibility`, and
 * permission, which needs both the chat's core-GUI switch and an enabled top bar. `applySwitch`
 * passes permission on to the inset, the key, the touch button and the GUI. The GUI is made in the
 * constructor or not at all, so the other methods test `gui` before they use it.
 */
#include "Modules/Chat/Chat.h"

#include "Modules/Chat/ChatGui.h"
#include "Modules/Chat/HookValues.h"
#include "platform/services/WebApi.h"

namespace quelmar::chat {
namespace {

constexpr auto CHAT_KEY_ACTION = "QmrChatKey";

// Without a GUI the controller still keeps its visibility and registers its hooks.
class Controller : public Chat {
public:
    Controller(Client& client, PlayerDropDown& dropDowns)
        : client(client), context(client, dropDowns.CreatePlayerDropDown())
    {
        // Must come before the hooks and the first `applySwitch`: the hooks work out once, when
        // registered, whether there is a GUI to act on.
        if (client.localPlayer->MayTypeChat && client.device.platform != Platform::XboxOne)
            CreateGUI(dropDowns.CreateBlockingUtility());
        registerHooks();
        applySwitch();
        client.switches.Changed.connect([this](CoreGuiType type, bool) {
            if (type == CoreGuiType::Chat || type == CoreGuiType::All)
                applySwitch();
        });
    }

    bool GetVisibility() const override { return visible; }
    int GetMessageCount() const override { return gui ? gui->window.GetMessageCount() : 0; }

    void ToggleVisibility() override
    {
        visible = !visible;
        if (gui)
            gui->setVisible(visible);
        if (!visible)
            context.namePopup.hide();
        // With the top bar, the key's binding does not depend on `visible`, so there is nothing to
        // renew.
        if (!usesTopBar(client))
            bindChatKey();
        // Fired last, when the GUI and the key already match the new state.
        VisibilityStateChanged.fire(visible);
    }

    void FocusChatBar() override
    {
        if (gui)
            gui->bar.FocusChatBar();
    }

    void TopbarEnabledChanged(bool enabled) override
    {
        topbarEnabled = enabled;
        applySwitch();
    }

private:
    void CreateGUI(BlockingUtility& blocking);
    void CreateTouchDeviceChatButton();
    void registerHooks();
    template <class Placement>
    void registerPlacementHook(const std::string& name, Placement GuiObject::*property,
                               void (ChatGui::*apply)(const Dim2&));
    bool isAllowed() const { return topbarEnabled && client.switches.isOn(CoreGuiType::Chat); }
    void applySwitch();
    void bindChatKey();
    void showAndFocus();

    Client& client;
    Context context;
    std::optional<ChatGui> gui;
    // Null unless the device has touch and the layout is classic.
    Ref<ImageButton> mobileChatButton;
    bool visible = false;
    bool topbarEnabled = true;
};

void Controller::CreateGUI(BlockingUtility& blocking)
{
    gui.emplace(context, blocking);
    gui->window.MessageCountChanged.connect([this](int count) { MessagesChanged.fire(count); });
    // Two events of the bar become one with a flag: true for focus gained, false for focus lost.
    gui->bar.ChatBarGainedFocusEvent.connect([this] { ChatBarFocusChanged.fire(true); });
    gui->bar.ChatBarLostFocusEvent.connect([this] { ChatBarFocusChanged.fire(false); });
    if (client.device.hasTouch && !usesTopBar(client))
        CreateTouchDeviceChatButton();
}

// It makes way for as long as the user types.
void Controller::CreateTouchDeviceChatButton()
{
    // Made without a parent, so it is not on screen until `applySwitch` finds the chat allowed.
    mobileChatButton = Create<ImageButton>({
        prop::Name = "TouchDeviceChatButton",
        prop::Position = {0, 88, 0, 0},
        prop::Size = {0, 128, 0, 32},
        prop::BackgroundTransparency = 1,
        prop::Selectable = false,
        prop::Image = client.services.get<WebApi>().baseUrl() + "asset/?id=97078724",
    });
    mobileChatButton->Clicked.connect(this, &Controller::showAndFocus);
    ChatBarFocusChanged.connect([this](bool focused) { mobileChatButton->Visible = !focused; });
}

void Controller::registerHooks()
{
    client.hooks.registerSetter("ChatMakeSystemMessage", [this](const Value& description) {
        if (gui)
            gui->window.AddDeveloperSystemChatMessage(description);
    });
    registerPlacementHook("ChatWindowPosition", &GuiObject::Position, &ChatGui::moveWindow);
    registerPlacementHook("ChatWindowSize", &GuiObject::Size, &ChatGui::resizeWindow);

    // Read once, so a later change of the flag has no effect on this hook. Without a GUI it is
    // false, which also guards the use of `gui` in the setter.
    const bool mayDisableBar = gui && client.flags.isOn("SetCoreDisableChatBar");
    client.hooks.registerSetter("ChatBarDisabled", [this, mayDisableBar](const Value& value) {
        // A value that is not a boolean is ignored.
        if (const auto disabled = value.boolean(); disabled && mayDisableBar)
            gui->setBarDisabled(*disabled);
    });
    client.hooks.registerGetter("ChatBarDisabled", [this] { return Value(gui && gui->isBarDisabled()); });
}

// Registers a setter and a getter under one name. The setter goes through `apply` on the whole
// GUI, while the getter reads `property` straight from the window's container. Both exist even
// without a GUI: the setter then does nothing and the getter gives an empty value.
template <class Placement>
void Controller::registerPlacementHook(const std::string& name, Placement GuiObject::*property,
                                       void (ChatGui::*apply)(const Dim2&))
{
    const bool mayMove = gui && client.flags.isOn("SetCoreMoveChat");
    client.hooks.registerSetter(name, [this, mayMove, apply](const Value& value) {
        // `mayMove` is true only if the GUI exists, so `*gui` is reached only then. With bubbles
        // only, the value is dropped, not kept for later.
        if (const auto dim = readDim2(value); dim && mayMove && !isBubbleOnly(client))
            std::invoke(apply, *gui, *dim);
    });
    client.hooks.registerGetter(
        name, [this, property] { return gui ? std::invoke(property, gui->window.ChatContainer).read() : Value(); });
}

// Follows the chat's core-GUI switch and the top bar's enabled state.
void Controller::applySwitch()
{
    const bool allowed = isAllowed();
    // Reserves 20 pixels at the bottom for the classic bar, and gives them back when the chat is
    // switched off. Touch devices and a chat without a GUI get 0.
    if (!usesTopBar(client))
        client.screen.setInset({.bottom = allowed && gui && !client.device.hasTouch ? BarView::CLASSIC_HEIGHT : 0});
    bindChatKey();
    // A null parent takes the button off the screen but keeps it and its handlers for the next
    // time.
    if (mobileChatButton)
        mobileChatButton->Parent = allowed ? client.root : nullptr;
    if (gui)
        gui->setAllowed(allowed);
}

// Only with the top bar does the key also show a hidden chat.
void Controller::bindChatKey()
{
    // In the classic layout a hidden chat therefore leaves the slash key unbound, and
    // `ToggleVisibility` has to call this again.
    if (isAllowed() && (visible || usesTopBar(client)))
        client.actions.bindPress(CHAT_KEY_ACTION, {Key::Slash}, [this] { showAndFocus(); });
    else
        client.actions.unbind(CHAT_KEY_ACTION);
}

void Controller::showAndFocus()
{
    // Tested first, because toggling a chat that is already shown would hide it.
    if (!visible)
        ToggleVisibility();
    FocusChatBar();
}

} // namespace
} // namespace quelmar::chat

namespace quelmar {

std::unique_ptr<Chat> Chat::build(Client& client)
{
    // The caller owns the result. It keeps a reference to `client`, which therefore has to outlive
    // it.
    return std::make_unique<chat::Controller>(client, client.require<PlayerDropDown>());
}

} // namespace quelmar
