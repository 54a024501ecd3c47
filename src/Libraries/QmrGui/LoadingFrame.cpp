// The progress dialog.
#include "Libraries/QmrGui/Looks.h"
#include "Libraries/QmrGui/QmrGui.h"
#include "platform/services/ContentService.h"

namespace quelmar {
namespace widgets {
namespace {

constexpr Vec2 DIALOG_SIZE{300, 160};

// Rounds up, but not for the error of the product: 0.07 times 100 is a little more than 7.
std::string percentText(double share)
{
    // The small amount taken off before rounding keeps 0.07 at "7%", while 0.071 still becomes
    // "8%". For a share of 0 the rounding yields negative zero, and std::max then returns its
    // first argument, so the text cannot become "-0%".
    return numberToText(std::max(0.0, std::ceil(share * 100 - 1e-9))) + "%";
}

// Both checks run before anything is changed, so a call that throws leaves the bar as it was. The
// share comes as a Value so that a wrong type can be reported by its name.
void updateLoadingGuiPercent(ImageLabel& bar, const Value& percent, bool tweenAction,
                             std::optional<Seconds> tweenLength)
{
    const auto share = percent.number();
    if (!share) {
        throw Error("updateLoadingGuiPercent expects number as argument, got " + std::string(percent.typeName()) +
                    " instead");
    }
    if (tweenAction && !tweenLength) {
        throw Error("updateLoadingGuiPercent is set to tween new percentage, but got no tween time length! Please pass "
                    "this in as third argument");
    }

    // Written as a negated comparison so that NaN counts as empty too, as do zero and negative
    // shares. Shares above 1 are cut to a full bar.
    const bool isEmpty = !(*share > 0);
    const Dim2 target{isEmpty ? 0 : std::min(*share, 1.0), 0, 1, 0};
    // A tween down to empty skips this line, as hiding the bar now would hide the shrinking. Going
    // from 0.6 to 0 with a tween, the bar stays visible and the job below hides it.
    if (!isEmpty || !tweenAction)
        bar.Visible = !isEmpty;
    const Motion motion = tweenAction ? Motion{Curve::Quad, Ease::Out, *tweenLength} : AT_ONCE;
    // Looks at the width when the job runs instead of simply hiding, so a bar that has been given
    // a new width by then stays visible.
    const Job hide = [bar = refOf(bar)] { bar->Visible = bar->Size->X.Scale > 0; };
    bar.tweenSize(target, motion, tweenAction && isEmpty ? hide : nullptr);
}

} // namespace
} // namespace widgets

using namespace widgets;

LoadingFrame QmrGui::CreateLoadingFrame(const std::string& name, std::optional<Dim2> size,
                                        std::optional<Dim2> position) const
{
    const std::string barImage = assetAddress(client, asset::GREEN_BAR);
    client.services.get<ContentService>().preload(barImage);

    // The bar starts with no width and hidden, and the label starts at "0%" to match, because the
    // handler below writes the label only when the size changes.
    const auto greenBar = picture("LoadingGreenBar", barImage, {prop::Size = {0, 0, 1, 0}, prop::Visible = false});
    const auto percent = label("LoadingPercent", Font::Arial, 14,
                               {prop::Text = "0%", prop::Position = {0, 0, 1, 0}, prop::Size = {1, 0, 0, 14}});
    const auto cancelled = Create<BindableEvent>({prop::Name = "CancelButtonClicked"});
    const auto cancel = button("CancelButton", Font::Arial, 18,
                               {
                                   prop::Text = "Cancel",
                                   prop::Skin = Skin::StandardButton,
                                   prop::Position = {0.5, -60, 1, -40},
                                   prop::Size = {0, 120, 0, 40},
                                   cancelled,
                               });
    // From the top, in pixels: the name takes 2 to 20, the bar 41 to 71, and the percent label
    // hangs below the bar from 71 to 85. At the default height of 160 the cancel button takes 120
    // to 160.
    const auto frame = Create<Frame>({
        prop::Name = "LoadingFrame",
        prop::Skin = Skin::RoundedDialog,
        prop::Position = position.value_or(centered(DIALOG_SIZE)),
        prop::Size = size.value_or(Dim2::pixels(DIALOG_SIZE)),
        Create<Frame>({
            prop::Name = "LoadingBar",
            prop::BackgroundColor = BLACK,
            prop::BorderColor = grey255(79),
            prop::Position = {0, 0, 0, 41},
            prop::Size = {1, 0, 0, 30},
            greenBar,
            percent,
        }),
        cancel,
        label("loadingName", Font::Arial, 18,
              {prop::Text = name, prop::Position = {0, 0, 0, 2}, prop::Size = {1, 0, 0, 18}}),
    });

    // A click is only passed on as an event. Nothing here closes the dialog or stops the action,
    // so that is left to whoever listens.
    cancel->Clicked.connect([cancelled] { cancelled->fire(); });
    // The text comes from the bar's real width and not from the requested share, so a request for
    // 1.5 reads "100%".
    greenBar->Size.onChange([percent](const Dim2& barSize) { percent->Text = percentText(barSize.X.Scale); });
    const Control<Value, bool, std::optional<Seconds>> update(
        [greenBar](const auto&... arguments) { updateLoadingGuiPercent(*greenBar, arguments...); });
    return {frame, update, cancelled};
}

} // namespace quelmar
