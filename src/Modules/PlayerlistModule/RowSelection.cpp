#include "Modules/PlayerlistModule/RowSelection.h"

namespace quelmar::playerlist {
namespace {

constexpr Color SELECTED_COLOR = Color::rgb(0, 255, 255);

// Neither a guest nor the platform's own account.
bool isSociable(const Player& player)
{
    return player.UserId > 1;
}

} // namespace

RowSelection::RowSelection(Client& client, Panel& panel, PlayerPopup& popup)
    : client(client), panel(panel), popup(popup)
{
    popup.HiddenSignal.connect([this] { highlight(nullptr); });
    client.input.Began.connect([this](const Input& input, bool processed) {
        if (!processed && input.isPrimaryPress())
            clear();
    });
}

void RowSelection::offer(const Ref<PlayerEntry>& entry)
{
    entry->row.nameCell->Clicked.connect([this, entry] { onEntryFrameSelected(entry); });
}

void RowSelection::clear()
{
    if (selected)
        popup.Hide();
}

void RowSelection::onEntryFrameSelected(const Ref<PlayerEntry>& entry)
{
    if (entry->player == client.localPlayer || !isSociable(*entry->player) || !isSociable(*client.localPlayer))
        return;
    if (entry == selected) {
        clear();
        return;
    }

    highlight(entry);
    if (const auto frame = popup.CreatePopup(entry->player)) {
        const double top = popupTop(*entry);
        Set(frame, {prop::Position = social::popupOutOfSight(top), prop::Parent = panel.popupClipFrame});
        frame->tweenPosition({0, 0, 0, top}, social::POPUP_SLIDE);
    }
}

void RowSelection::highlight(const Ref<PlayerEntry>& entry)
{
    following.disconnect();
    if (selected)
        selected->row.setColor(panel.look.BG_COLOR);
    selected = entry;
    if (selected) {
        selected->row.setColor(SELECTED_COLOR);
        // A change of the scores can move the row while its drop-down is open: the drop-down goes along, so that it
        // never stands beside another player's row.
        following = selected->row.frame->Position.onChange([this] {
            if (const auto frame = panel.popupClipFrame->findChild<Frame>("PopupFrame"))
                frame->tweenPosition({0, 0, 0, popupTop(*selected)}, social::POPUP_SLIDE);
        });
    }
    panel.scrollList->ScrollingEnabled = !selected;
}

// The list does not scroll while a row is selected.
double RowSelection::popupTop(const PlayerEntry& entry) const
{
    return entry.row.frame->Position->Y.Offset - panel.scrollList->CanvasPosition->Y;
}

} // namespace quelmar::playerlist
