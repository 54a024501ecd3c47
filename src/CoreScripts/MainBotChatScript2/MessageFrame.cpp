/*
 * Shows one short message at a time in a single reused frame, which a timer hides again.
 */
#include "CoreScripts/MainBotChatScript2/MessageFrame.h"

namespace quelmar::dialogs {
namespace {

constexpr double HEIGHT = 40;
constexpr Seconds SHOWING_TIME = 2;

} // namespace

MessageFrame::MessageFrame(Client& client, const Ref<Object>& container)
    : client(client),
      label(Create<TextLabel>({
          prop::Name = "Text",
          prop::CoreOnly = true,
          prop::Position = {0, 0, 0, -1},
          prop::Size = FULL_SIZE,
          prop::BackgroundTransparency = 1,
          prop::FontSize = 14,
          prop::TextColor = WHITE,
      })),
      frame(Create<Frame>({
          prop::Name = "DialogScriptMessage",
          prop::CoreOnly = true,
          prop::Visible = false,
          prop::BackgroundColor = Color::rgb(31, 31, 31),
          prop::BackgroundTransparency = 0.5,
          prop::BorderWidth = 0,
          prop::Parent = container,
          label,
      }))
{
}

void MessageFrame::showMessage(const Message& message)
{
    label->Text = message.text;
    frame->Size = {0, message.width, 0, HEIGHT};
    // Centered across, with its lower edge on the middle line: a width of 300 starts 150 left of
    // the center.
    frame->Position = {0.5, -message.width / 2, 0.5, -HEIGHT};
    frame->Visible = true;
    // If a second message follows after one second, the first timer finds showCount at 2 instead
    // of 1 and leaves the frame alone; the second hides it at three seconds.
    client.tasks.delay(SHOWING_TIME, [this, showing = ++showCount] {
        if (showing == showCount)
            frame->Visible = false;
    });
}

} // namespace quelmar::dialogs
