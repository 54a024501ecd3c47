/*
 * Builds the dialog once, hidden above the screen, then refills and slides that same frame for
 * each prompt. setView and setWording put in the content, show and hide move the frame and take or
 * release the gamepad, and the purchase animation swaps the content for the spinner. Button clicks
 * and gamepad presses both end in report, which turns them into Confirmed or Dismissed. The
 * spinner hangs on the frame and everything else on the container, so the two can be shown in
 * turn.
 */
#include "CoreScripts/PurchasePromptScript2/PurchaseDialog.h"

namespace quelmar::purchase {
namespace {

// Sizes are for scale 1 and are multiplied by the layout's scale where they are used. The picture
// covers 136 of the 180 units of height.
constexpr Vec2 DIALOG_SIZE{324, 180};
constexpr double BODY_HEIGHT = 136;
constexpr double BALANCE_MARGIN = 10;
constexpr Motion SLIDE{Curve::Quad, Ease::InOut, 0.3};

constexpr auto CONFIRM_ACTION = "CoreScriptPurchasePromptControllerConfirm";
constexpr auto CANCEL_ACTION = "CoreScriptPurchasePromptControllerCancel";
constexpr auto FREEZE_GAMEPAD_ACTION = "doNothingActionPrompt";
constexpr auto FREEZE_STICKS_ACTION = "doNothingThumbstickPrompt";

// Starts from the middle of the screen and goes back by half the dialog's size. At scale 1 that is
// 162 to the left and 90 up.
Dim2 shownPosition(const Layout& layout)
{
    return Dim2{0.5, 0, 0.5, 0} - Dim2::pixels(DIALOG_SIZE * layout.scale / 2);
}

// Keeps the X of the shown position, so the slide is purely vertical. At scale 1 the Y is -181:
// the full height and one pixel more above the top edge.
Dim2 hiddenPosition(const Layout& layout)
{
    return {shownPosition(layout).X, Dim{0, -DIALOG_SIZE.Y * layout.scale - 1}};
}

Ref<Frame> makeFrame(const Layout& layout, const Ref<Object>& root)
{
    return makePiece<Frame>("PurchaseDialog", {
                                                  prop::Position = hiddenPosition(layout),
                                                  prop::Size = Dim2::pixels(DIALOG_SIZE * layout.scale),
                                                  prop::Visible = false,
                                                  prop::Parent = root,
                                              });
}

// Holds all the content but the spinner, so one Visible flag clears the dialog for the animation.
Ref<Frame> makeContainer(const Layout& layout, const Ref<Frame>& frame)
{
    return makePiece<Frame>(
        "ContainerFrame",
        {
            prop::Size = FULL_SIZE,
            makePiece<ImageLabel>("ContainerImage", {prop::Size = layout.scaled(DIALOG_SIZE.X, BODY_HEIGHT),
                                                     prop::Image = texture("Modal")}),
            prop::Parent = frame,
        });
}

// At scale 1 the label runs from 18 to 114, past the top of the balance line at 100. The two stay
// apart only because fitDescription shrinks the letters.
Ref<TextLabel> makeDescription(const Layout& layout, const Ref<Frame>& container)
{
    return makeText("ItemDescriptionText", layout.descriptionFontSize,
                    {
                        prop::Position = layout.scaled(110, 18),
                        prop::Size = {0, layout.descriptionWidth, 0, 96 * layout.scale},
                        prop::TextAlignX = AlignX::Left,
                        prop::TextAlignY = AlignY::Top,
                        prop::TextWrapped = true,
                        prop::Parent = container,
                    });
}

Ref<TextLabel> makeBalanceLine(const Layout& layout, const Ref<Frame>& container)
{
    return makeText("PostBalanceText", layout.balanceFontSize,
                    {
                        prop::Position = {0, BALANCE_MARGIN, 0, 100 * layout.scale},
                        prop::Size = {1, -2 * BALANCE_MARGIN, 0, 30},
                        prop::TextWrapped = layout.wrapsBalance,
                        prop::Parent = container,
                    });
}

} // namespace

// Members are built in the order the class declares them, and each needs the earlier ones: the
// frame reads the layout, the container hangs on the frame, and the other pieces go into one of
// these.
PurchaseDialog::PurchaseDialog(Client& client, bool isTenFoot)
    : client(client),
      isTenFoot(isTenFoot),
      layout(isTenFoot ? TEN_FOOT_LAYOUT : STANDARD_LAYOUT),
      frame(makeFrame(layout, client.root)),
      container(makeContainer(layout, frame)),
      preview(client, layout, container),
      description(makeDescription(layout, container)),
      priceLine(layout, container),
      balanceLine(makeBalanceLine(layout, container)),
      buttons(client, layout, container),
      spinner(client, layout, frame)
{
    buttons.Clicked.connect([this](Button button) {
        // Any button not named here counts as a confirmation, so a new closing button must be
        // added to this test.
        const bool closes = button == Button::Cancel || button == Button::Ok || button == Button::OkPurchased;
        report(closes ? Dismissed : Confirmed);
    });
}

void PurchaseDialog::setView(const View& view, const PurchaseData& data)
{
    // The wording goes first, so that the price line is placed against a description whose text
    // and font size are final.
    setWording(view);
    if (view.price)
        priceLine.showBelow(*description, *view.price);
    else
        priceLine.hide();
    if (view.showsErrorIcon)
        preview.showError();
    else
        preview.showItem(data);
}

void PurchaseDialog::setWording(const View& view)
{
    description->Text = view.description;
    balanceLine->Text = view.balanceLine.value_or("");
    balanceLine->Visible = view.balanceLine.has_value();
    buttons.setButtonsVisible(view.buttons);
    // Comes last, because the room for the description depends on whether the balance line has
    // text.
    fitDescription();
}

// A long text gets smaller letters rather than lose its end or run into the balance line.
void PurchaseDialog::fitDescription()
{
    // At scale 1 the room is 96 without a balance text and 100 - 18 = 82 with one.
    const double room = balanceLine->Text->empty() ? description->Size->Y.Offset
                                                   : balanceLine->Position->Y.Offset - description->Position->Y.Offset;
    // Whole-number division: a font size of 20 may fall to 13. At that size the loop ends, even if
    // the text is still too tall.
    const int smallest = layout.descriptionFontSize * 2 / 3;
    // Starts again from the full size, since an earlier, longer text may have left the font small.
    description->FontSize = layout.descriptionFontSize;
    while (description->TextBounds->Y > room && description->FontSize > smallest)
        description->FontSize = description->FontSize - 1;
}

// May run on a dialog that is already in place. A refused request comes here twice, from
// onPurchaseFailed and then from onPurchasePrompt, so each step must bear repeating.
void PurchaseDialog::show()
{
    stopPurchaseAnimation();
    frame->Visible = true;
    if (isTenFoot)
        client.input.MouseIconOverride = MouseIcon::Hidden;
    frame->tweenPosition(shownPosition(layout), SLIDE);
    // These two bindings last until hide. disableControllerInput releases only the A and B
    // actions, so the gamepad stays held during a purchase.
    client.actions.swallow(FREEZE_GAMEPAD_ACTION, {InputType::Gamepad1});
    client.actions.swallow(FREEZE_STICKS_ACTION, {Key::LeftStick, Key::RightStick});
    enableControllerInput();
}

void PurchaseDialog::hide(Job onHidden)
{
    priceLine.hide();
    client.actions.unbind(FREEZE_GAMEPAD_ACTION);
    client.actions.unbind(FREEZE_STICKS_ACTION);
    disableControllerInput();
    // The frame stays visible until the slide ends. onHidden runs last, because its caller may
    // then let in a new prompt, which uses the same frame.
    frame->tweenPosition(hiddenPosition(layout), SLIDE, [this, onHidden = std::move(onHidden)] {
        frame->Visible = false;
        if (isTenFoot)
            client.input.MouseIconOverride = MouseIcon::GameDecides;
        onHidden();
    });
}

void PurchaseDialog::startPurchaseAnimation()
{
    container->Visible = false;
    spinner.start();
}

void PurchaseDialog::stopPurchaseAnimation()
{
    spinner.stop();
    container->Visible = true;
}

void PurchaseDialog::enableControllerInput()
{
    client.actions.bindPress(CONFIRM_ACTION, {Key::PadA}, [this] { report(Confirmed); });
    client.actions.bindPress(CANCEL_ACTION, {Key::PadB}, [this] { report(Dismissed); });
}

void PurchaseDialog::disableControllerInput()
{
    client.actions.unbind(CONFIRM_ACTION);
    client.actions.unbind(CANCEL_ACTION);
}

// A choice made while the spinner runs is dropped, not kept for later.
void PurchaseDialog::report(const Event<>& choice) const
{
    if (!spinner.isRunning())
        choice.fire();
}

} // namespace quelmar::purchase
