/*
 * Keeps an entry for each dialog the service reports and rebuilds it when the dialog moves to
 * another parent. A click on the billboard, or X for the nearest dialog while a gamepad is in use,
 * starts the conversation. What a billboard shows is decided in refresh, which runs on property
 * changes, when a conversation starts or ends, and when the nearest dialog changes. Changes of the
 * in-use mark also go to Conversation, which depends on them to notice a timeout or a refused
 * claim.
 */
#include "CoreScripts/MainBotChatScript2/Notifications.h"

namespace quelmar::dialogs {
namespace {

constexpr auto START_ACTION = "StartDialogAction";

constexpr Vec2 PROMPT_SIZE{80, 90}; // in the pixels of its art
// Turns the art's pixels into world size: 80 by 90 pixels become about 2.54 by 2.86 studs.
constexpr double PIXELS_PER_STUD = 31.5;
constexpr double RISE = 3.7; // studs
constexpr double ICON_CENTER_Y = 0.4;
constexpr double ACTIVATION_WIDTH = 0.8;

struct Icon {
    const char* image;
    Vec2 size; // within the prompt
};

constexpr Icon iconOf(DialogPurpose purpose)
{
    switch (purpose) {
    case DialogPurpose::Quest: return {"qmrasset://textures/DialogQuest.png", {10, 34}};
    case DialogPurpose::Shop: return {"qmrasset://textures/ui/DialogShop.png", {22, 43}};
    // Help shares the last return, which also covers any value without a case.
    case DialogPurpose::Help: break;
    }
    return {"qmrasset://textures/DialogHelp.png", {20, 35}};
}

// The activation picture's height is scaled by 80 / 90 to make it square: 0.8 of the width and
// 0.711 of the height are both 64 pixels of the art.
Ref<Billboard> createChatNotificationGui(const Ref<Part>& part)
{
    return Create<Billboard>({
        prop::Name = "ChatNotificationGui",
        prop::CoreOnly = true,
        prop::Adornee = part,
        prop::Size = {PROMPT_SIZE.X / PIXELS_PER_STUD, 0, PROMPT_SIZE.Y / PIXELS_PER_STUD, 0},
        prop::ExtentsOffset = {0, 1, 0},
        prop::StudsOffset = {0, RISE, 0},
        prop::Active = true,
        Create<ImageButton>({
            prop::Name = "Background",
            prop::Size = FULL_SIZE,
            prop::BackgroundTransparency = 1,
            prop::Selectable = false,
            Create<ImageLabel>({prop::Name = "Icon", prop::BackgroundTransparency = 1}),
            Create<ImageLabel>({
                prop::Name = "ActivationButton",
                prop::Position = {-0.3, 0, -0.4, 0},
                prop::Size = {ACTIVATION_WIDTH, 0, ACTIVATION_WIDTH * PROMPT_SIZE.X / PROMPT_SIZE.Y, 0},
                prop::BackgroundTransparency = 1,
                prop::Image = "qmrasset://textures/ui/Settings/Help/XButtonDark.png",
            }),
        }),
    });
}

void setChatNotificationTone(const Billboard& billboard, const Dialog& dialog)
{
    billboard.findChild<ImageButton>("Background")->Image = lookOf(dialog.Tone).notification;

    const Icon icon = iconOf(dialog.Purpose);
    // Sizes become shares of the prompt, so the icon scales with the billboard. The quest icon, 10
    // by 34, takes 0.125 by 0.378 and starts at 0.4375 across and 0.211 down, centered on 0.5 and
    // 0.4.
    const Vec2 share{icon.size.X / PROMPT_SIZE.X, icon.size.Y / PROMPT_SIZE.Y};
    const auto label = billboard.findDescendant<ImageLabel>("Icon");
    label->Image = icon.image;
    label->Position = {0.5 - share.X / 2, 0, ICON_CENTER_Y - share.Y / 2, 0};
    label->Size = {share.X, 0, share.Y, 0};
}

} // namespace

Notifications::Notifications(Client& client, Conversation& conversation)
    : client(client), conversation(conversation), dialogs(client.services.get<DialogService>())
{
    // Connected before the existing dialogs are gone through; one that arrives by both ways does
    // no harm, since addDialog replaces its entry.
    dialogs.Added.connect(this, &Notifications::addDialog);
    dialogs.Removed.connect(this, &Notifications::removeDialog);
    for (const auto& dialog : dialogs.all())
        addDialog(dialog);

    client.Stepped.connect(this, &Notifications::offerNearestToGamepad);
    // A running conversation hides all billboards, so a start or an end concerns every entry.
    conversation.RunningChanged.connect([this] {
        for (const auto& [dialog, entry] : entries)
            refresh(dialog);
    });
}

void Notifications::addDialog(const Ref<Dialog>& dialog)
{
    // Adding starts from nothing, so a moved dialog does not keep the billboard of its old part.
    removeDialog(dialog);
    Entry& entry = entries[dialog];
    // Watched even without a part, so that the dialog gets its billboard once it is moved under
    // one. Moves of an ancestor, and removal from any parent, are ignored here.
    entry.watch += dialog->AncestryChanged.connect([this, dialog](const Ref<Object>& moved, const Ref<Object>& parent) {
        if (moved == dialog && parent)
            addDialog(dialog);
    });
    if (!dialog->part())
        return;

    entry.billboard = createChatNotificationGui(dialog->part());
    entry.billboard->findChild<ImageButton>("Background")->Clicked.connect([this, dialog] {
        conversation.startDialog(dialog);
    });
    entry.watch += dialog->PropertyChanged.connect([this, dialog] { refresh(dialog); });
    entry.watch += dialog->InUse.onChange([this, dialog] { conversation.onInUseChanged(dialog); });
    refresh(dialog);
    // Attached last, so the billboard first appears with its state and pictures in place.
    entry.billboard->Parent = client.screen.coreGui;
}

void Notifications::removeDialog(const Ref<Dialog>& dialog)
{
    // An unknown dialog yields an empty handle and nothing happens, which lets addDialog call this
    // for new ones.
    if (const auto removed = entries.extract(dialog); removed && removed.mapped().billboard)
        removed.mapped().billboard->destroy();
}

void Notifications::refresh(const Ref<Dialog>& dialog)
{
    // Null is accepted, as offerNearestToGamepad passes it when there was or is no nearest dialog;
    // it has no entry.
    const auto entry = entries.find(dialog);
    if (entry == entries.end() || !entry->second.billboard)
        return;
    Billboard& billboard = *entry->second.billboard;
    billboard.Enabled = !dialog->InUse && !conversation.isRunning();
    billboard.findDescendant<GuiObject>("ActivationButton")->Visible = dialog == nearest;
    setChatNotificationTone(billboard, *dialog);
}

void Notifications::offerNearestToGamepad()
{
    // Without a gamepad or a position nothing is nearest, which also takes back an earlier binding
    // below.
    const auto position = isGamepad(client.input.LastInputType) ? positionOf(*client.localPlayer) : std::nullopt;
    const Ref<Dialog> found = position ? dialogs.nearestTo(*position) : nullptr;
    if (found == nearest)
        return;

    // `nearest` must change before the old dialog is refreshed, or its activation picture would
    // stay; the exchange does both in that order.
    refresh(std::exchange(nearest, found));
    refresh(found);
    // The action's name is shared by all dialogs, so the binding to the former one goes before the
    // new one is made.
    client.actions.unbind(START_ACTION);
    if (found)
        client.actions.bindPress(START_ACTION, {Key::PadX}, [this, found] { conversation.startDialog(found); });
}

} // namespace quelmar::dialogs
