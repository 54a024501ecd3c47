/*
 * Assembles the window from a title bar, a body with the log box and resize corner, and a command
 * bar over the body's lower edge. Dragging the title or the corner writes the container's position
 * or size directly. Closing and entered commands are only passed on as events, so the owner
 * decides what they do.
 */
#include "CoreScripts/DeveloperConsole/OlderWindow.h"

#include "CoreScripts/DeveloperConsole/OlderLook.h"

namespace quelmar::console::older {
namespace {

constexpr Vec2 SMALLEST_SIZE{350, 180};
constexpr int COMMAND_BAR_Z = ZINDEX + 1;

} // namespace

OlderWindow::OlderWindow(Client& client, Ref<Frame> emptyContainer)
    : container(std::move(emptyContainer)),
      body(panel<Frame>({
          prop::Name = "Body",
          prop::Position = {0, 0, 0, 21},
          prop::Size = {1, 0, 1, -25},
          prop::BackgroundTransparency = 0.5,
      })),
      commandBar(panel<Frame>({
          prop::Name = "CommandBar",
          prop::Position = {0, 2, 1, -28},
          prop::Size = {1, -25, 0, 24},
      })),
      dragging(client),
      logBox(client, dragging, body)
{
    addTitleBar(client);
    addResizeCorner(client);
    fillCommandBar();
    Set(container, {body, commandBar});
}

void OlderWindow::addTitleBar(const Client& client)
{
    const auto grip = panel<TextButton>({
        prop::Name = "DragButton",
        prop::Size = {1, -23, 1, 0},
        prop::BackgroundTransparency = 0.5,
        prop::Modal = true,
    });
    // The outer function reads the window's position once and returns the mover, which adds the
    // travel to that fixed start. The result is in pixels only, so a moved window no longer keeps
    // a place relative to its parent's size.
    dragging.ConnectButtonDragging(*grip, [this] {
        return [this, start = container->AbsolutePosition.get()](Vec2 travel) {
            container->Position = Dim2::pixels(start + travel);
        };
    });

    const auto close = iconButton(client, "CloseButton", {1, -BUTTON_SIZE.X, 0, 0}, Icon::Close);
    close->Pressed.connect([this] { ClosePressed.fire(); });

    const auto title = caption({
        prop::Name = "TitleText",
        prop::Size = {0, 185, 0, 20},
        prop::Text = "Quelmar Developer Console",
        prop::FontSize = 18,
        prop::TextAlignY = AlignY::Top,
    });
    panel<Frame>({
        prop::Name = "TitleBar",
        prop::Size = {1, 0, 0, 20},
        prop::BackgroundTransparency = 0.5,
        grip,
        title,
        close,
        prop::Parent = container,
    });
}

void OlderWindow::addResizeCorner(const Client& client)
{
    const auto corner = panel<ImageButton>({
        prop::Name = "ResizeButton",
        prop::Position = {1, -20, 1, -20},
        prop::Size = Dim2::pixels(BUTTON_SIZE),
        prop::BackgroundTransparency = 0.5,
        picture(client, Icon::Arrow, {0, 6, 0, 6}, {0.8, 0, 0.8, 0}, 135),
        prop::Parent = body,
    });
    dragging.ConnectButtonDragging(*corner, [this] {
        return [this, start = container->AbsoluteSize.get()](Vec2 travel) {
            // A window of 400 by 200 dragged by (-100, -50) would be 300 by 150 and is held at 350
            // by 180. Travel counts from the starting size, so the window grows again only when
            // the pointer is back past the limit.
            container->Size = Dim2::pixels(max(start + travel, SMALLEST_SIZE));
        };
    });
}

void OlderWindow::fillCommandBar()
{
    const auto prompt = caption({
        prop::Name = "PromptLabel",
        prop::Position = {0, 5, 0, 0},
        prop::Size = {0, 20, 1, 0},
        prop::ZIndex = COMMAND_BAR_Z,
        prop::Text = ">",
        prop::Font = Font::Legacy,
        prop::FontSize = 10,
    });
    const auto box = panel<TextBox>({
        prop::Name = "CommandBarTextBox",
        prop::Position = {0, 25, 0, 2},
        prop::Size = {1, -30, 0, 20},
        prop::BackgroundTransparency = 1,
        prop::ZIndex = COMMAND_BAR_Z,
        prop::Text = "Code goes here",
        prop::Font = Font::Legacy,
        prop::FontSize = 10,
        prop::TextAlignX = AlignX::Left,
    });
    // One layer above the body's panels, which the bar overlaps. Its text pieces set the same
    // layer themselves, since panel() would give them the lower one.
    Set(commandBar, {prop::Visible = false, prop::ZIndex = COMMAND_BAR_Z, prop::BorderWidth = 0, prompt, box});

    box->FocusLost.connect([this, box](bool byEnter) {
        if (!byEnter)
            return;
        // The text is sent before the box is emptied, as it is read from the box itself. Taking
        // the focus back lets the next command be typed at once; leaving the box without Enter
        // keeps the text.
        CommandEntered.fire(box->Text);
        box->Text = "";
        box->captureFocus();
    });
}

} // namespace quelmar::console::older
