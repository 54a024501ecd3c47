/*
 * Opens the drop-down beside a clicked name and highlights that name while it is open. The
 * highlighted button doubles as the open state: a second click on it closes the popup, and so does
 * a press elsewhere that nothing else has processed. Closing goes through the drop-down's hidden
 * signal, which clears the highlight, so hiding needs no bookkeeping here.
 */
#include "Modules/Chat/NamePopup.h"

namespace quelmar::chat {
namespace {

constexpr double POPUP_WIDTH = 150;
constexpr double POPUP_GAP = 2;
constexpr int POPUP_Z_INDEX = 5;
constexpr double HIGHLIGHT_TRANSPARENCY = 0.5;

} // namespace

NamePopup::NamePopup(Client& client, PlayerPopup& dropDown)
    : client(client), dropDown(dropDown), enabled(client.flags.isOn("PlayerDropDownEnabled"))
{
    dropDown.HidePopupImmediately = true;
    dropDown.HiddenSignal.connect([this] { highlight(nullptr); });
    client.input.Began.connect([this](const Input& input, bool processed) {
        if (lastSelectedButton && input.isPrimaryPress() && !processed)
            hide();
    });
}

void NamePopup::toggle(const Ref<Player>& player, const Ref<GuiObject>& nameButton)
{
    if (!enabled || player == client.localPlayer || !client.world->players->contains(player))
        return;
    if (nameButton == lastSelectedButton)
        return hide();

    // The bounds are taken before the popup is created, which may wait while the chat lines move.
    const Rect place = nameButton->bounds();
    highlight(nameButton);
    if (const auto popup = dropDown.CreatePopup(player))
        show(popup, place);
}

void NamePopup::hide()
{
    if (enabled)
        dropDown.Hide();
}

void NamePopup::highlight(Ref<GuiObject> nameButton)
{
    // The former button is reset first, so that at most one name stays highlighted by this class.
    if (lastSelectedButton)
        lastSelectedButton->BackgroundTransparency = 1;
    lastSelectedButton = std::move(nameButton);
    if (lastSelectedButton)
        lastSelectedButton->BackgroundTransparency = HIGHLIGHT_TRANSPARENCY;
}

void NamePopup::show(const Ref<Frame>& popup, const Rect& beside)
{
    Set(popup, {
                   prop::Position = {0, beside.Max.X + POPUP_GAP, 0, beside.Min.Y},
                   prop::Size = {Dim{0, POPUP_WIDTH}, popup->Size->Y},
                   prop::ZIndex = POPUP_Z_INDEX,
                   prop::BackgroundColor = BLACK, // or the chat's text would show between the buttons
                   prop::BackgroundTransparency = 0,
                   prop::BorderWidth = 0,
                   prop::Parent = client.root,
               });
    for (const auto& action : popup->children<GuiObject>())
        Set(action, {prop::BackgroundTransparency = 0, prop::ZIndex = POPUP_Z_INDEX + 1});
}

} // namespace quelmar::chat
