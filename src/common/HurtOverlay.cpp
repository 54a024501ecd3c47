/*
 * Makes a hidden image and, for each flash, puts it back to its large rest size, shows it at the
 * size of its parent and lets it grow back until it is hidden again.
 */
#include "common/HurtOverlay.h"

#include "platform/services/WebApi.h"

namespace quelmar {
namespace {

constexpr double HEAVY_HIT_PERCENT = 5;
constexpr Dim2 REST_SIZE{20, 0, 20, 0};
// For a parent 800 pixels wide the image runs from -8000 to 8000, so the parent shows only a small
// inner part of it.
constexpr Dim2 REST_POSITION{-10, 0, -10, 0};
constexpr Motion GROWTH{.curve = Curve::Quad, .ease = Ease::Out, .duration = 10, .ifRunning = IfRunning::Refuse};

void flash(const Ref<ImageLabel>& overlay)
{
    // This runs from a tween's callback, by which time the overlay may have been taken out.
    if (!overlay->isLive())
        return;
    Set(overlay, {prop::Size = FULL_SIZE, prop::Position = Dim2(), prop::Visible = true});
    overlay->tweenSizeAndPosition(REST_SIZE, REST_POSITION, GROWTH, [overlay] { overlay->Visible = false; });
}

} // namespace

bool isHeavyHit(double drop, double maxHealth)
{
    // The limit itself counts: with a maximum of 100, a drop of 5 is heavy and 4.9 is not.
    return drop >= maxHealth * HEAVY_HIT_PERCENT / 100;
}

Ref<ImageLabel> makeHurtOverlay(Client& client)
{
    return Create<ImageLabel>({
        prop::Name = "HurtOverlay",
        prop::Position = REST_POSITION,
        prop::Size = REST_SIZE,
        prop::BackgroundTransparency = 1,
        prop::Image = client.services.get<WebApi>().baseUrl() + "asset/?id=34854607",
        prop::Visible = false,
    });
}

void AnimateHurtOverlay(const Ref<ImageLabel>& overlay)
{
    // The flash waits for this first tween to end, because its own tween is asked for with
    // `IfRunning::Refuse`.
    if (overlay->isLive())
        overlay->tweenSizeAndPosition(REST_SIZE, REST_POSITION, AT_ONCE, [overlay] { flash(overlay); });
    else
        Set(overlay, {prop::Size = REST_SIZE, prop::Position = REST_POSITION});
}

} // namespace quelmar
