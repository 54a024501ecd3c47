/*
 * Draws one slot as a button and keeps it in step with the tool it holds. `Fill` is where a tool
 * comes in: it renews the subscriptions to the tool's properties and redraws everything, and later
 * changes come back through those subscriptions. A change of an ordinary tool's parent is not
 * among them, so `UpdateEquipView` must be called from outside when such a tool is equipped.
 * `home` is the slot's proper corner, which a drag or a pulse leaves for a while and `goHome`
 * restores.
 */
#include "Modules/BackpackScript/Slot.h"

namespace quelmar::backpack {
namespace {

constexpr Color SLOT_DRAGGABLE_COLOR = Color::rgb(49, 49, 49);
constexpr Color SLOT_BORDER_COLOR = WHITE;
constexpr double SLOT_FADE_LOCKED = 0.5;
constexpr double SLOT_EQUIP_THICKNESS = 0.1;

constexpr Color TOOLTIP_COLOR = Color::grey(0.4);
constexpr double TOOLTIP_BUFFER = 6;
constexpr double TOOLTIP_HEIGHT = 16;
constexpr double TOOLTIP_OFFSET = -25;

constexpr int RESTING_LEVEL = 1;
constexpr int DRAGGED_LEVEL = 2;
constexpr double DRAGGED_BORDER = 2;
constexpr double MARKED_BORDER = 3;

constexpr Vec2 PULSE_GROWTH{10, 10};
constexpr Motion PULSE_OUT{.ease = Ease::Out, .duration = 0.1};
constexpr Motion PULSE_BACK{.ease = Ease::In, .duration = 0.1};

Ref<TextButton> makeButton(int index, Vec2 size)
{
    return Set(makePlain<TextButton>(std::to_string(index)),
               {prop::Size = Dim2::pixels(size), prop::BorderColor = SLOT_BORDER_COLOR, prop::AutoColor = false});
}

Ref<TextLabel> makeLabel(const std::string& name, int fontSize, const Dim2& position, const Dim2& size)
{
    return makePlain<TextLabel>(name, {prop::Position = position, prop::Size = size, prop::FontSize = fontSize});
}

// Four bars along the inner edges, each a tenth of the slot thick, which is 6 pixels on a slot of
// 60. The far ones start at 0.9 so that they end flush with the edge.
Ref<Frame> makeHighlight()
{
    const auto edge = [](const Dim2& position, const Dim2& size) {
        return Set(makePlain<Frame>("Edge", {prop::Position = position, prop::Size = size}),
                   {prop::BackgroundColor = SLOT_EQUIP_COLOR, prop::BackgroundTransparency = 0});
    };
    constexpr Dim2 UPRIGHT{SLOT_EQUIP_THICKNESS, 0, 1, 0};
    constexpr Dim2 LEVEL{1, 0, SLOT_EQUIP_THICKNESS, 0};
    constexpr double FAR_SIDE = 1 - SLOT_EQUIP_THICKNESS;
    return Set(makePlain<Frame>("Equipped"), {
                                                 edge({}, UPRIGHT),
                                                 edge({}, LEVEL),
                                                 edge({FAR_SIDE, 0, 0, 0}, UPRIGHT),
                                                 edge({0, 0, FAR_SIDE, 0}, LEVEL),
                                             });
}

} // namespace

Slot::Slot(const Layout& layout, const Equipment& equipment, int index)
    : button(makeButton(index, layout.slotSize())),
      layout(layout),
      equipment(equipment),
      position(index),
      icon(makePlain<ImageLabel>("Icon", {prop::Position = {0.1, 0, 0.1, 0}, prop::Size = {0.8, 0, 0.8, 0}})),
      toolName(makeLabel("ToolName", layout.fontSize, {0, 1, 0, 1}, {1, -2, 1, -2}))
{
    Set(button, {icon, toolName});
    // Inventory slots get neither tooltip nor number, which is why both are tested for null before
    // use.
    if (isInHotbar())
        addHotbarLabels();
    showLock();
}

void Slot::addHotbarLabels()
{
    // Wrapping is off so that the text's bounds give its full width on a single line, from which
    // `showTool` sizes the label.
    toolTip = Set(makePlain<TextLabel>("ToolTip"), {
                                                       prop::BackgroundColor = TOOLTIP_COLOR,
                                                       prop::BackgroundTransparency = 0,
                                                       prop::FontSize = layout.fontSize,
                                                       prop::TextWrapped = false,
                                                       prop::TextAlignY = AlignY::Top,
                                                       prop::Visible = false,
                                                       prop::Parent = button,
                                                   });
    button->PointerEntered.connect([this] { toolTip->Visible = !toolTip->Text->empty(); });
    button->PointerLeft.connect([this] { toolTip->Visible = false; });

    number = makeLabel("Number", layout.fontSize, {}, {0.15, 0, 0.15, 0});
    // The remainder makes the tenth slot show 0.
    Set(number, {prop::Text = std::to_string(position % 10), prop::Visible = false, prop::Parent = button});
}

void Slot::Fill(Ref<CarriedTool> newTool)
{
    held = std::move(newTool);
    // Ends the subscriptions to the former tool, which would otherwise go on redrawing this slot
    // after it has moved elsewhere.
    toolWatch.clear();
    if (held) {
        toolWatch += held->Name.onChange(this, &Slot::showTool);
        toolWatch += held->Icon.onChange(this, &Slot::showTool);
    }
    if (const auto withTip = as<Tool>(held))
        toolWatch += withTip->Tip.onChange(this, &Slot::showTool);
    if (const auto classic = as<ClassicTool>(held))
        toolWatch += classic->Active.onChange(this, &Slot::UpdateEquipView);

    showTool();
    showLock();
    UpdateEquipView();
}

void Slot::showTool()
{
    icon->Image = held ? held->Icon.get() : "";
    // The name stands in only for a tool without an icon.
    toolName->Text = held && held->Icon->empty() ? held->Name.get() : "";
    if (!toolTip)
        return;

    // The text has to be set before its bounds are read. A text 40 wide gives a label of 46,
    // centred, whose lower edge is 9 above the slot.
    toolTip->Text = held ? tipOf(*held) : "";
    const double width = toolTip->TextBounds->X + TOOLTIP_BUFFER;
    toolTip->Size = {0, width, 0, TOOLTIP_HEIGHT};
    toolTip->Position = {0.5, -width / 2, 0, TOOLTIP_OFFSET};
    // The pointer may still rest on the slot when the tip vanishes, and no leave event would then
    // hide the empty label.
    if (toolTip->Text->empty())
        toolTip->Visible = false;
}

void Slot::UpdateEquipView()
{
    if (!IsEquipped()) {
        // Taken off but kept, so that the next equipping can use it again.
        if (highlight)
            highlight->Parent = nullptr;
        return;
    }
    if (!highlight)
        highlight = makeHighlight();
    highlight->Parent = button;
    if (number) { // as the last child it stays readable on the highlight
        number->Parent = nullptr;
        number->Parent = button;
    }
    // While detached, the highlight is not among the button's descendants and misses changes of
    // level. It takes over the current one here, which may be that of a drag.
    setLevel(button->ZIndex);
    ShownEquipped.fire();
}

// Slot 12 becomes 11 in position and name. The button itself stays where it is until `place` is
// called.
void Slot::SlideBack()
{
    button->Name = std::to_string(--position);
}

void Slot::TurnNumber(bool on)
{
    if (number)
        number->Visible = on;
}

void Slot::setLocked(bool value)
{
    locked = value;
    showLock();
}

void Slot::showLock()
{
    // An empty slot is never draggable, locked or not, and has the same faded look as a locked
    // one.
    const bool draggable = held && !locked;
    button->Draggable = draggable;
    button->BackgroundColor = draggable ? SLOT_DRAGGABLE_COLOR : BACKGROUND_COLOR;
    button->BackgroundTransparency = draggable ? 0 : SLOT_FADE_LOCKED;
}

void Slot::place(Vec2 corner)
{
    // During a drag the new corner is only noted, and `endDrag` takes the button there.
    home = corner;
    if (!isDragged())
        goHome();
}

void Slot::goHome()
{
    // The flag outlasts the pulse, so the first call after a finished one comes this way too and
    // ends at the same place.
    if (std::exchange(isPulsing, false)) // the pulse would end at the former place
        button->tweenSizeAndPosition(Dim2::pixels(layout.slotSize()), Dim2::pixels(home), AT_ONCE);
    else
        button->Position = Dim2::pixels(home);
}

void Slot::beginDrag(const Ref<GuiObject>& holder)
{
    if (isDragged()) // by another finger
        return;
    // Stops a pulse and restores the size before the position is read.
    goHome();
    // The corner as the holder sees it, so that the button does not jump when it changes parents.
    // At 300, 500 on the screen and with the holder at 100, 400 it is 200, 100.
    const Vec2 corner = button->AbsolutePosition.get() - holder->AbsolutePosition.get();
    parentBeforeDrag = button->Parent.get();
    Set(button, {prop::Position = Dim2::pixels(corner), prop::BorderWidth = DRAGGED_BORDER, prop::Parent = holder});
    setLevel(DRAGGED_LEVEL);
}

void Slot::endDrag()
{
    // The parent comes back first, since `home` is measured from it. Without a drag there is none
    // to restore, and the rest just puts the slot back to its resting state.
    if (const auto parent = std::exchange(parentBeforeDrag, nullptr))
        button->Parent = parent;
    goHome();
    unmark();
    setLevel(RESTING_LEVEL);
}

void Slot::setLevel(int zIndex)
{
    button->ZIndex = zIndex;
    for (const auto& part : button->descendants()) {
        // The tooltip keeps a level of its own. All other descendants must be GUI objects, as the
        // cast is not checked.
        if (part != toolTip)
            as<GuiObject>(part)->ZIndex = zIndex;
    }
}

void Slot::mark()
{
    const Dim2 size = Dim2::pixels(layout.slotSize());
    const Dim2 corner = Dim2::pixels(home);
    const Dim2 growth = Dim2::pixels(PULSE_GROWTH);
    // Set before the motion starts, so that a `goHome` in the middle of it knows to replace the
    // tween.
    isPulsing = true;
    // Growing by 10 while moving 5 up and left keeps the centre in place: a slot of 60 at 100, 5
    // becomes 70 at 95, 0. The callback holds its own reference to the button and does not use the
    // slot, so it can run after the slot is gone.
    button->tweenSizeAndPosition(size + growth, corner - growth * 0.5, PULSE_OUT, [button = button, size, corner] {
        button->tweenSizeAndPosition(size, corner, PULSE_BACK);
    });
    button->BorderWidth = MARKED_BORDER;
}

} // namespace quelmar::backpack
