// The two stepped sliders, which differ only in their pieces.
#include "Libraries/QmrGui/Catchers.h"
#include "Libraries/QmrGui/Looks.h"
#include "Libraries/QmrGui/QmrGui.h"
#include "Libraries/QmrGui/Widget.h"

namespace quelmar {
namespace widgets {
namespace {

constexpr double DEFAULT_WIDTH = 200;
constexpr double SKINNED_HEIGHT = 7;
constexpr double CAP_WIDTH = 4;

// The bar and the knob must always be given, as the slider uses them unchecked; the fill and its
// cap may be null.
struct SliderPieces {
    Ref<GuiButton> bar;
    Ref<GuiButton> knob;
    Ref<GuiButton> fill = nullptr; // with its cap, on the skinned slider only
    Ref<GuiButton> fillCap = nullptr;
};

// The step value drives what is shown: presses and drags only write sliderPosition, and its
// Changed handler moves the knob and the fill. A value written from outside the slider takes the
// same path.
class SteppedSlider : public Widget {
public:
    SteppedSlider(Frame& frame, const Ref<IntValue>& sliderPosition, int steps, SliderPieces given)
        : Widget(frame),
          sliderPosition(sliderPosition),
          intervals(std::max(steps, 1) - 1),
          pieces(std::move(given)),
          areaSoak(frame, {prop::Active = false, prop::ZIndex = pieces.knob->ZIndex + 1})
    {
        areaSoak.follow(frame);
        // Out of its screen root the catcher hears no release, so a drag must not outlast the move.
        frame.AncestryChanged.connect(guarded([this] {
            if (!areaSoak->Parent)
                cancelSlide();
        }));
        sliderPosition->Changed.connect(guarded(&SteppedSlider::showStep));
        // The fill and its cap lie over the bar and its left end, so a press there has to set the
        // step as well.
        for (const auto& piece : {pieces.bar, pieces.fill, pieces.fillCap}) {
            if (piece)
                piece->Pressed.connect(guarded(&SteppedSlider::setSliderPos));
        }
        pieces.knob->Pressed.connect(guarded(&SteppedSlider::beginSlide));
        // A drag can end over the knob or over the catcher, so both releases stop it, as does the
        // pointer leaving the catcher.
        pieces.knob->Released.connect(guarded(&SteppedSlider::cancelSlide));
        areaSoak->Released.connect(guarded(&SteppedSlider::cancelSlide));
        areaSoak->PointerLeft.connect(guarded(&SteppedSlider::cancelSlide));
    }

private:
    void beginSlide()
    {
        areaSoak->Visible = true;
        // Clearing first leaves one move connection at most, even if a second press arrives
        // without a release between.
        moves.clear();
        moves += areaSoak->PointerMoved.connect(guarded(&SteppedSlider::setSliderPos));
    }

    void cancelSlide()
    {
        areaSoak->Visible = false;
        moves.clear();
    }

    // The nearest step; exactly between two, the lower.
    void setSliderPos(Vec2 pointer)
    {
        const Rect bar = pieces.bar->bounds();
        // Pointers beyond either end count as that end, and a bar with no width gives 0 instead of
        // a division by zero.
        const double share = bar.size().X > 0 ? std::clamp((pointer.X - bar.Min.X) / bar.size().X, 0.0, 1.0) : 0;
        // With 5 steps on a bar from 100 to 300, a pointer at 175 has share 0.375, or 1.5
        // intervals, and gives step 2; at 180 it is 1.6 intervals and gives step 3.
        sliderPosition->Value = static_cast<std::int64_t>(std::ceil(share * static_cast<double>(intervals) - 0.5)) + 1;
    }

    void showStep()
    {
        const std::int64_t step = std::clamp<std::int64_t>(sliderPosition->Value, 1, intervals + 1);
        // An out-of-range value is corrected in the value object itself, so on a slider of 5 steps
        // a written 9 becomes 5 for its readers too.
        sliderPosition->Value = step;
        // Step 4 of 5 gives 0.75. A slider with one step has no intervals, and its knob stays at
        // the left.
        const double share = intervals > 0 ? static_cast<double>(step - 1) / static_cast<double>(intervals) : 0;
        // Half the knob's width is taken off so that its centre, not its edge, marks the step.
        pieces.knob->Position = {{share, -pieces.knob->AbsoluteSize->X / 2}, pieces.knob->Position->Y};
        if (pieces.fill)
            pieces.fill->Size = {share, 0, 1, 0};
    }

    const Ref<IntValue> sliderPosition;
    // One less than the number of steps, and 0 when fewer than two are asked for. Valid steps run
    // from 1 to intervals + 1.
    const std::int64_t intervals;
    const SliderPieces pieces;
    // Lies one layer above the knob, so the knob must have its final ZIndex before the slider is
    // attached.
    AreaSoak areaSoak;
    Connections moves;
};

Slider makeSliderGui(int steps)
{
    const auto count = Create<IntValue>({prop::Name = "SliderSteps", prop::Value = steps});
    const auto step = Create<IntValue>({prop::Name = "SliderPosition"});
    return {clearFrame("SliderGui", {prop::Size = FULL_SIZE, count, step}), step, count};
}

Ref<ImageButton> addPiece(const Ref<Object>& parent, const char* name, const std::string& image, const Dim2& position,
                          const Dim2& size, int z)
{
    return pictureButton(name, "qmrasset://textures/ui/" + image + ".png",
                         {prop::Position = position, prop::Size = size, prop::ZIndex = z, prop::Parent = parent});
}

Ref<ImageButton> addKnob(const Ref<Object>& bar, const std::string& image, double side, int z)
{
    // Centred on the bar's height and starting at its left edge: a side of 20 is shifted up by 10.
    // As a child of the bar, the knob's horizontal share is measured along the bar.
    return addPiece(bar, "Slider", image, {0, 0, 0.5, -side / 2}, {0, side, 0, side}, z);
}

} // namespace
} // namespace widgets

using namespace widgets;

Slider QmrGui::CreateSlider(int steps, std::optional<double> width, const Dim2& position) const
{
    Slider slider = makeSliderGui(steps);
    const auto bar = blankButton("Bar", {
                                            prop::AutoColor = false,
                                            prop::BackgroundColor = BLACK,
                                            prop::BorderColor = grey255(95),
                                            prop::Position = position,
                                            prop::Size = {0, width.value_or(DEFAULT_WIDTH), 0, 5},
                                            prop::ZIndex = 2,
                                            prop::Parent = slider.sliderGui,
                                        });
    const SliderPieces pieces{.bar = bar, .knob = addKnob(bar, "Slider", 20, 3)};
    Widget::attach<SteppedSlider>(slider.sliderGui, slider.SliderPosition, steps, pieces);
    return slider;
}

Slider QmrGui::CreateSliderNew(int steps, std::optional<double> width, const Dim2& position) const
{
    Slider slider = makeSliderGui(steps);
    const auto& gui = slider.sliderGui;
    // A given width includes both caps, so 100 leaves a bar of 92. Without one, the bar itself
    // gets the default 200 and the caps add 8.
    const double barWidth = width ? *width - 2 * CAP_WIDTH : DEFAULT_WIDTH;
    const Dim2 capSize{0, CAP_WIDTH, 0, SKINNED_HEIGHT};
    // The position marks the left edge of the bar, so the left cap lies just outside it.
    const Dim2 leftEnd = position - Dim2{0, CAP_WIDTH, 0, 0};

    SliderPieces pieces;
    pieces.bar = addPiece(gui, "Bar", "Slider-BKG-Center", position, {0, barWidth, 0, SKINNED_HEIGHT}, 3);
    addPiece(gui, "BarLeft", "Slider-BKG-Left-Cap", leftEnd, capSize, 3);
    addPiece(gui, "BarRight", "Slider-BKG-Right-Cap", position + Dim2{0, barWidth, 0, 0}, capSize, 3);
    pieces.fillCap = addPiece(gui, "FillLeft", "Slider-Fill-Left-Cap", leftEnd, capSize, 4);
    // A child of the bar, so the share set by showStep is a part of the bar's width without the
    // caps.
    pieces.fill = addPiece(pieces.bar, "Fill", "Slider-Fill-Center", {}, {0.5, 0, 1, 0}, 4);
    pieces.knob = addKnob(pieces.bar, "slider_new_tab", 28, 5);
    Widget::attach<SteppedSlider>(gui, slider.SliderPosition, steps, pieces);
    return slider;
}

} // namespace quelmar
