/*
 * Keeps one label per string inside a common frame and shows the current one between the arrows.
 * Arrow presses, clicks on the label and calls from outside meet in select, which slides the
 * labels while the frame is live and otherwise places them at once. The current index is replaced
 * after that movement has begun, and listeners are told last.
 */
#include "Modules/Settings/Utility/Selector.h"

#include "Modules/Settings/Utility/PropertyTweener.h"
#include "Modules/Settings/Utility/Utility.h"

namespace quelmar {
namespace {

constexpr ByScreen<double> WIDTH{.normal = 502, .smallTouch = 400};
constexpr double HEIGHT = 50;
constexpr double ARROW_WIDTH = 60;
constexpr double RESTING_TRANSPARENCY = 0.5;
constexpr Dim2 RESTING_PLACE{0, ARROW_WIDTH, 0, 0};
constexpr Dim2 PARKING_PLACE{1, 0, 0, 0};

constexpr Seconds SLIDE_TIME = 0.15;
// Comes to 0.165 seconds, a little longer than the slide in (0.15) and the slide out (0.135).
constexpr Seconds FADE_TIME = 1.1 * SLIDE_TIME;
constexpr Motion SLIDE_IN{Curve::Quad, Ease::In, SLIDE_TIME};
constexpr Motion SLIDE_OUT{Curve::Quad, Ease::Out, 0.9 * SLIDE_TIME};

// Where a label comes from or goes to: to the right for side +1, to the left for -1.
Dim2 sidePlace(const TextLabel& label, int side)
{
    // To the right the offset is 180. To the left a quarter of the label's width is added: a label
    // 382 wide goes to -180 + 95.5 = -84.5.
    const double offset = 3 * ARROW_WIDTH * side;
    return {0, side < 0 ? offset + label.AbsoluteSize->X / 4 : offset, 0, 0};
}

} // namespace

Selector::Selector(Utility& kit, const Options& options) : Stepper(kit, "Selector")
{
    frame->Size = {0, kit.choose(WIDTH), 0, HEIGHT};
    Set(leftButton, {prop::Position = {0, -10, 0.5, -HEIGHT / 2}, prop::Size = {0, ARROW_WIDTH, 0, HEIGHT}});
    connectArrow(*leftButton, -1);
    connectArrow(*rightButton, 1);
    for (const auto& text : options.strings)
        addLabel(text);
    // A start position of 0 or beyond the list leaves the labels hidden and the index at 0. A
    // valid one is set without select, so IndexChanged does not fire during construction.
    if (options.startPosition >= 1 && options.startPosition <= count()) {
        jumpTo(options.startPosition);
        CurrentIndex = options.startPosition;
    }
}

void Selector::SetSelectionIndex(int index)
{
    select(index, 1);
}

void Selector::SetZIndex(int zIndex)
{
    Stepper::SetZIndex(zIndex);
    for (const auto& each : Selections)
        each->ZIndex = zIndex;
}

void Selector::addLabel(const std::string& text)
{
    const auto button = Create<ImageButton>({
        prop::Name = "AutoSelectButton",
        prop::Size = FULL_SIZE,
        prop::BackgroundTransparency = 1,
        prop::ZIndex = 2,
    });
    button->Clicked.connect([this] {
        if (!interactable)
            return;
        // Wraps around: of 3 strings, 3 leads to 1 and 2 to 3, and 0 (nothing current) leads to 1.
        // The count is not 0 here, as the clicked button belongs to a label.
        SetSelectionIndex(CurrentIndex % count() + 1);
        takeSelection();
    });

    Selections.push_back(Create<TextLabel>({
        prop::Name = "Selection" + std::to_string(count() + 1),
        prop::Visible = false,
        prop::Position = PARKING_PLACE,
        prop::Size = {1, -2 * ARROW_WIDTH, 1, 0},
        prop::BackgroundTransparency = 1,
        prop::BorderWidth = 0,
        prop::ZIndex = 2,
        prop::Text = text,
        prop::Font = Font::Sans,
        prop::FontSize = kit.isTenFoot ? 36 : 24,
        prop::TextColor = WHITE,
        prop::TextTransparency = RESTING_TRANSPARENCY,
        prop::Parent = frame,
        button,
    }));
}

void Selector::connectArrow(ImageButton& arrow, int step)
{
    arrow.ZIndex = 3; // above the labels, which slide past it
    // An arrow gets one of the two connections, never both, so a tap cannot step twice.
    if (!kit.client.device.hasTouch) {
        arrow.Clicked.connect([this, step] { stepBy(step); });
        return;
    }
    arrow.InputBegan.connect([this, step](const Input& input) {
        if (input.type == InputType::Touch)
            stepBy(step);
    });
}

void Selector::stepBy(int step)
{
    if (!interactable)
        return;
    takeSelection();
    const int target = CurrentIndex + step;
    // With 3 strings, a step of 1 from 3 gives 4 and so 1, and a step of -1 from 1 gives 0 and so
    // 3. In an empty list the target fails the range test in select, and nothing changes.
    select(target > count() ? 1 : target < 1 ? count() : target, step);
}

void Selector::onSelectionChanged()
{
    if (!attached)
        return;
    // A selection that lands on a part inside the frame is handed to the frame; the label is not
    // repainted in that pass.
    if (kit.client.selection.isInside(*frame))
        kit.client.selection.select(frame);
    else if (CurrentIndex > 0)
        label(CurrentIndex)->TextTransparency = isSelected() ? 0 : RESTING_TRANSPARENCY;
}

void Selector::select(int index, int direction)
{
    if (index < 1 || index > count())
        return;
    if (frame->isLive())
        slideTo(index, direction);
    else
        jumpTo(index);
    // slideTo still needs the old index to know which label leaves, so the new one is stored after
    // it and before listeners can ask for it.
    CurrentIndex = index;
    IndexChanged.fire(index);
}

void Selector::jumpTo(int index)
{
    for (const auto& each : Selections) {
        // Compares the labels themselves and not their texts, so two equal strings do not both
        // show.
        each->Visible = each == label(index);
        each->tweenPosition(each->Visible ? RESTING_PLACE : PARKING_PLACE, AT_ONCE);
    }
    label(index)->TextTransparency = RESTING_TRANSPARENCY;
}

void Selector::slideTo(int index, int direction)
{
    const auto& entering = label(index);
    // With direction 1 the new label comes from the right and the old one leaves to the left.
    // Selecting the current string again has no label to push out, and it enters from the opposite
    // side.
    entering->Position = sidePlace(*entering, index == CurrentIndex ? -direction : direction);
    entering->Visible = true;
    fade(entering, 1, 0);
    entering->tweenPosition(RESTING_PLACE, SLIDE_IN);

    if (CurrentIndex > 0 && CurrentIndex != index) {
        const auto& leaving = label(CurrentIndex);
        fade(leaving, 0, 1);
        leaving->tweenPosition(sidePlace(*leaving, -direction), SLIDE_OUT);
    }
}

void Selector::fade(const Ref<TextLabel>& faded, double from, double to)
{
    TweenProperty(kit.client, faded, faded->TextTransparency, from, to, FADE_TIME, GetEaseOutQuad());
}

} // namespace quelmar
