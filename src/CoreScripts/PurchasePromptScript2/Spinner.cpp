/*
 * Covers the dialog with a "Purchasing" text and a row of dots that light up and grow one after
 * another. While it runs, each rendered frame passes the time since the start to pose, which works
 * out every dot afresh from that time alone. Stopping hides the cover and returns the dots to
 * rest.
 */
#include "CoreScripts/PurchasePromptScript2/Spinner.h"

namespace quelmar::purchase {
namespace {

constexpr double TEXT_RISE = 36;
constexpr double DOT_SIDE = 16;
// Offsets from the middle: three dots start at -40, -8 and 24, and the last ends at 40, so the row
// is centred.
constexpr double FIRST_DOT_LEFT = -40;
constexpr double DOT_PITCH = 32;
constexpr double DOT_GROWTH = 4;
constexpr Seconds PULSE = 0.5; // there and back
// Three pulses take 1.5 seconds, which leaves a rest of 0.25 before the next round.
constexpr Seconds CYCLE = 1.75;
constexpr Color RESTING = Color::rgb(132, 132, 132);
constexpr Color LIT = Color::rgb(0, 162, 255);

Color blend(const Color& from, const Color& to, double share)
{
    return {std::lerp(from.R, to.R, share), std::lerp(from.G, to.G, share), std::lerp(from.B, to.B, share)};
}

} // namespace

Spinner::Spinner(Client& client, const Layout& layout, const Ref<Frame>& dialog)
    : client(client),
      cover(makePiece<ImageLabel>("PurchaseFrame",
                                  {
                                      prop::Size = FULL_SIZE,
                                      prop::Image = texture("LoadingBKG"),
                                      prop::Visible = false,
                                      makeText("PurchaseText", layout.spinnerFontSize,
                                               {prop::Position = {0.5, 0, 0.5, -TEXT_RISE}, prop::Text = "Purchasing"}),
                                      prop::Parent = dialog,
                                  }))
{
    for (auto& dot : dots)
        dot =
            Create<Frame>({prop::Name = "Loading", prop::BorderWidth = 0, prop::ZIndex = BASE_Z, prop::Parent = cover});
    pose(0);
}

void Spinner::start()
{
    // A second start would add another handler with its own start time, and the two would pose the
    // dots against each other.
    if (isRunning())
        return;
    cover->Visible = true;
    animation += client.RenderStepped.connect([this, began = client.tasks.now()] { pose(client.tasks.now() - began); });
}

void Spinner::stop()
{
    cover->Visible = false;
    animation.clear();
    pose(0);
}

void Spinner::pose(Seconds elapsed)
{
    for (std::size_t index = 0; index < dots.size(); ++index) {
        const auto place = static_cast<double>(index);
        // At 0.75 seconds dot 1 has progress 1.5 - 1 = 0.5, so its glow is 1 and its growth 4. Dot
        // 0 has 1.5, which the max below turns into no glow.
        const double progress = std::fmod(elapsed, CYCLE) / PULSE - place; // from 0 to 1 during this dot's pulse
        const double glow = std::max(0.0, 1 - std::abs(2 * progress - 1));
        const double growth = DOT_GROWTH * eased(Curve::Quad, Ease::InOut, glow);
        // The top rises by half the growth, so a dot swells evenly: at full glow it reaches from
        // -2 to 18 instead of 0 to 16.
        Set(dots[index], {
                             prop::Position = {0.5, FIRST_DOT_LEFT + DOT_PITCH * place, 0.5, -growth / 2},
                             prop::Size = {0, DOT_SIDE, 0, DOT_SIDE + growth},
                             prop::BackgroundColor = blend(RESTING, LIT, glow),
                         });
    }
}

} // namespace quelmar::purchase
