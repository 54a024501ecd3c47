#include "Modules/TenFootInterface/TenFootInterface.h"

namespace quelmar {
namespace {

constexpr bool FORCE_TEN_FOOT_INTERFACE = false;

constexpr std::array TELEVISION_PLATFORMS{
    Platform::XboxOne, Platform::WiiU,         Platform::PlayStation4, Platform::AndroidTV,
    Platform::Xbox360, Platform::PlayStation3, Platform::Ouya,         Platform::SteamOS,
};

constexpr double BAR_HEIGHT = 50;
constexpr double FILL_MARGIN = 5;
constexpr Color HEALTH_GREEN = Color::rgb(27, 252, 107);

Ref<Frame> makeHealthContainer(const Ref<Frame>& fill)
{
    return Create<Frame>({
        prop::Name = "HealthContainer",
        prop::Position = {0, 92, 0, 0},
        prop::Size = {1, -86, 0, BAR_HEIGHT},
        prop::BackgroundColor = BLACK,
        prop::BackgroundTransparency = 0.5,
        prop::BorderWidth = 0,
        Create<Frame>({
            prop::Name = "HealthFillHolder",
            prop::Position = {0, FILL_MARGIN, 0, FILL_MARGIN},
            prop::Size = {1, -2 * FILL_MARGIN, 1, -2 * FILL_MARGIN},
            prop::BackgroundTransparency = 1,
            prop::BorderWidth = 0,
            fill,
        }),
        Create<TextLabel>({
            prop::Name = "HealthText",
            prop::Position = {0, -100, 0, 0},
            prop::Size = {0, 98, 0, BAR_HEIGHT},
            prop::BackgroundColor = BLACK,
            prop::BackgroundTransparency = 0.5,
            prop::BorderWidth = 0,
            prop::Text = "Health",
            prop::Font = Font::Sans,
            prop::FontSize = 36,
            prop::TextColor = WHITE,
        }),
    });
}

} // namespace

TenFootInterface::TenFootInterface(Client& client)
    : client(client),
      enabled(FORCE_TEN_FOOT_INTERFACE || std::ranges::count(TELEVISION_PLATFORMS, client.device.platform) > 0),
      stack(client.root)
{
}

TenFootInterface::HealthBar TenFootInterface::CreateHealthBar()
{
    const auto fill = Create<Frame>({
        prop::Name = "HealthFill",
        prop::Size = FULL_SIZE,
        prop::BackgroundColor = HEALTH_GREEN,
        prop::BorderWidth = 0,
    });
    const auto bar = makeHealthContainer(fill);
    stack.add(bar);
    return {stack.container(), Create<TextLabel>({prop::Visible = false}), bar, fill};
}

TopStat& TenFootInterface::SetupTopStat()
{
    return *topStats.emplace_back(std::make_unique<TopStat>(client.localPlayer, stack));
}

} // namespace quelmar
