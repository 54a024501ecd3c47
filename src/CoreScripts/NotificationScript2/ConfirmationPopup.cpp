/*
 * Shows one confirmation request at a time and sends the user's choice back through the notice
 * service. The constructor builds a hidden frame once, and each request refills its texts before
 * the centre dialogs get the callbacks that show and hide it. Both buttons and a newer request end
 * in answer(), where isAsking lets one answer through for each request.
 */
#include "CoreScripts/NotificationScript2/ConfirmationPopup.h"

namespace quelmar::notifications {
namespace {

constexpr int FRAME_LAYER = 4;
constexpr int CONTENT_LAYER = 5;
// Tried from front to back, so the order must stay descending.
constexpr std::array MESSAGE_SIZES{36, 24, 18, 14, 12};

Ref<TextButton> makeButton(const std::string& name, const std::string& text, double fromMiddle)
{
    return Create<TextButton>({
        prop::Name = name,
        prop::Position = {0.5, fromMiddle, 1, -58},
        prop::Size = {0, 100, 0, 50},
        prop::Skin = Skin::StandardButton,
        prop::ZIndex = CONTENT_LAYER,
        prop::Text = text,
        prop::Font = Font::SansBold,
        prop::FontSize = 24,
        prop::TextColor = WHITE,
    });
}

Ref<TextLabel> makeMessage()
{
    return Create<TextLabel>({
        prop::Name = "PopupText",
        prop::Position = {0, 8, 0, 8},
        prop::Size = {1, -16, 0.8, 0},
        prop::BackgroundTransparency = 1,
        prop::ZIndex = CONTENT_LAYER,
        prop::Text = "This is a popup",
        prop::Font = Font::SansBold,
        prop::FontSize = MESSAGE_SIZES.front(),
        prop::TextColor = Color::grey(0.97),
        prop::TextWrapped = true,
        prop::TextAlignY = AlignY::Top,
    });
}

// The user must be able to read all that they consent to.
void fitAbove(TextLabel& label, const GuiObject& button)
{
    // The bounds are read again after each change of size, since they depend on it. If no size
    // fits, 12 stays set.
    for (const int size : MESSAGE_SIZES) {
        label.FontSize = size;
        if (label.AbsolutePosition->Y + label.TextBounds->Y <= button.AbsolutePosition->Y)
            return;
    }
}

} // namespace

ConfirmationPopup::ConfirmationPopup(Client& client)
    : notices(client.services.get<NoticeService>()),
      centerDialogs(client.services.get<CenterDialogs>()),
      acceptButton(makeButton("PopupAcceptButton", "Accept", -102)),
      declineButton(makeButton("PopupDeclineButton", "Decline", 2)),
      message(makeMessage()),
      frame(Create<Frame>({
          prop::Name = "PopupFrame",
          prop::Visible = false,
          prop::Position = {0.5, -180, 0.5, -50},
          prop::Size = {0, 360, 0, 160},
          prop::Skin = Skin::RoundedDialog,
          prop::ZIndex = FRAME_LAYER,
          prop::Parent = client.root,
          acceptButton,
          declineButton,
          message,
      }))
{
    acceptButton->Clicked.connect([this] { answer(true); });
    declineButton->Clicked.connect([this] { answer(false); });
    notices.ConfirmationRequested.connect(this, &ConfirmationPopup::ask);
}

void ConfirmationPopup::ask(const Confirmation& request)
{
    // One click must never consent to two requests.
    answer(false);

    // Must come after the decline above, which clears the flag.
    isAsking = true;
    message->Text = request.message;
    fitAbove(*message, *acceptButton);
    acceptButton->Text = request.acceptText;
    declineButton->Text = request.declineText;
    const auto show = [this] { frame->Visible = true; };
    const auto hide = [this] { frame->Visible = false; };
    try {
        // The frame is also the key by which answer() takes the dialog out again.
        centerDialogs.add(frame, CenterDialogKind::Quit, show, hide);
        return;
    } catch (const Error&) {
        // Out of turn is better than not at all.
    }
    show();
}

void ConfirmationPopup::answer(bool accepted)
{
    // Reads and clears the flag in one step, so a second click, or the decline in ask() with
    // nothing open, sends no answer.
    if (!std::exchange(isAsking, false))
        return;
    // Hidden directly, which also covers a pop-up that ask() showed itself after add() threw.
    frame->Visible = false;
    centerDialogs.remove(frame);
    notices.answerConfirmation(accepted);
}

} // namespace quelmar::notifications
