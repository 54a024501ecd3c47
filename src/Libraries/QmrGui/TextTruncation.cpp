// A label that cuts its text short, and shows all of it under the pointer.
#include "Libraries/QmrGui/Bisection.h"
#include "Libraries/QmrGui/QmrGui.h"
#include "Libraries/QmrGui/Widget.h"

namespace quelmar {
namespace widgets {
namespace {

constexpr double ROLLOVER_MARGIN = 3;
constexpr int FIRST_ROLLOVER_WIDTH = 100;
constexpr int WIDEST_ROLLOVER = 10000;

// `text` holds the full text, since label.Text is overwritten with the cut one. The rollover is a
// clone of the label that keeps the full text and becomes its child.
class Truncation : public Widget {
public:
    explicit Truncation(TextObject& label)
        : Widget(label), label(label), text(label.Text), rollover(clone(refOf(label)))
    {
        Set(rollover, {
                          prop::Name = "Full" + label.Name.get(),
                          prop::BorderWidth = 0,
                          prop::BackgroundTransparency = 0,
                          prop::TextAlignX = AlignX::Center,
                          prop::Position = {0, -ROLLOVER_MARGIN, 0, 0},
                          prop::Size = {0, FIRST_ROLLOVER_WIDTH, 1, 0},
                          prop::Visible = false,
                          prop::Parent = refOf(label),
                      });
        // The label may get its place on screen, or a new width, after this constructor. Either
        // one can change where the text must be cut.
        label.AncestryChanged.connect(guarded(&Truncation::check));
        label.AbsoluteSize.onChange(guarded(&Truncation::check));
        followHover(label, guarded(&Truncation::showRollover));
        check();
    }

    void changeText(const std::string& newText)
    {
        text = newText;
        rollover->Text = newText;
        check();
    }

private:
    void check()
    {
        // Outside a GuiRoot nothing is cut. AncestryChanged brings the label back here once it is
        // placed under one.
        if (!label.findAncestorOfClass<GuiRoot>())
            return;
        // The full text goes back in first, because TextFits judges what the label holds now,
        // which may be an earlier cut.
        label.Text = text;
        isCut = !label.TextFits;
        if (!isCut) {
            rollover->Visible = false;
            return;
        }
        const auto cutTo = [this](int bytes) {
            label.Text = std::string(utf8::prefix(text, static_cast<std::size_t>(bytes))) + "~";
            return label.TextFits.get();
        };
        // The search may end on a length other than its answer, so the answer is applied once
        // more. It counts bytes of `text`, without the added mark.
        cutTo(binaryGrow(0, static_cast<int>(text.size()), cutTo));
        sizeRollover();
    }

    void sizeRollover()
    {
        const auto widenTo = [this](double width) {
            rollover->Size = {0, width, 1, 0};
            return rollover->TextFits.get();
        };
        // If the full text fits already, the present width is the upper bound; otherwise the
        // search may go up to WIDEST_ROLLOVER.
        const int widest = rollover->TextFits ? static_cast<int>(rollover->AbsoluteSize->X) : WIDEST_ROLLOVER;
        // The search starts at the label's own width. A result of 140 becomes 146, and with the
        // left edge at -3 the margin is the same on both sides.
        widenTo(binaryShrink(static_cast<int>(label.AbsoluteSize->X), widest, widenTo) + 2 * ROLLOVER_MARGIN);
    }

    void showRollover(bool isOver)
    {
        // Read at each hover, so the rollover stays above the label even if the label's ZIndex has
        // changed.
        rollover->ZIndex = label.ZIndex + 1;
        rollover->Visible = isOver && isCut;
    }

    TextObject& label;
    std::string text;
    const Ref<TextObject> rollover;
    bool isCut = false;
};

} // namespace
} // namespace widgets

using namespace widgets;

TruncatedText QmrGui::AutoTruncateTextObject(const Ref<TextObject>& textLabel) const
{
    return {textLabel, Widget::attach<Truncation>(textLabel).guarded(&Truncation::changeText)};
}

} // namespace quelmar
