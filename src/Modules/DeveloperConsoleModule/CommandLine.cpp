#include "Modules/DeveloperConsoleModule/CommandLine.h"

namespace quelmar::console {
namespace {

constexpr Dim2 ONE_LINE{1, 0, 0, Style::CommandLineHeight};

} // namespace

CommandLine::CommandLine(const Primitives& make)
    : Frame(make.FolderFrame({
          prop::Name = "CommandLine",
          prop::Size = ONE_LINE,
      }))
{
    box = make.TextBox({
        prop::Name = "TextBox",
        prop::Position = {0, 18, 0, 0},
        prop::Size = {1, -20, 0, 500},
        prop::BackgroundTransparency = 1,
        prop::Text = "Type command here",
        prop::FontSize = 18,
        prop::TextWrapped = true,
        prop::TextAlignX = AlignX::Left,
        prop::TextAlignY = AlignY::Top,
    });
    boxFrame = make.Frame({
        prop::Name = "TextBoxFrame",
        prop::Size = ONE_LINE,
        prop::Clips = true,
        make.InvisibleTextLabel({
            prop::Name = "Label",
            prop::Position = {0, 4, 0, 0},
            prop::Size = {0, 12, 1, -1},
            prop::Text = ">",
            prop::FontSize = 14,
            prop::TextAlignX = AlignX::Center,
        }),
        box,
        prop::Parent = Frame,
    });

    box->TextBounds.onChange(this, &CommandLine::fitText);
    box->Focused.connect(
        [this, &input = make.client.input] { whileFocused += input.Began.connect(this, &CommandLine::browse); });
    box->FocusLost.connect(this, &CommandLine::onFocusLost);
}

// A long command grows downwards, past the window's edge.
void CommandLine::fitText()
{
    const double height = box->TextBounds->Y;
    boxFrame->Size = height > Style::CommandLineHeight ? Dim2(1, 0, 0, height + Style::BorderSize) : ONE_LINE;
}

void CommandLine::browse(const Input& input, bool)
{
    if (input.key != Key::Up && input.key != Key::Down)
        return;
    if (const auto text = input.key == Key::Up ? history.older(box->Text) : history.newer())
        box->Text = *text;
}

void CommandLine::onFocusLost(bool byEnter)
{
    whileFocused.clear();
    const std::string text = box->Text;
    if (!byEnter) {
        history.leave(text);
        return;
    }
    history.enter(text);
    CommandInputted.fire(text);
    box->Text = "";
    box->captureFocus();
}

} // namespace quelmar::console
