#include "Modules/TenFootInterface/TopStat.h"

#include "common/Leaderstats.h"

namespace quelmar {
namespace {

constexpr double STAT_HEIGHT = 36;

Ref<TextLabel> makeHalf(const std::string& name, double left, AlignX alignment)
{
    return Create<TextLabel>({
        prop::Name = name,
        prop::Position = {left, 0, 0, 0},
        prop::Size = {0.5, 0, 0, STAT_HEIGHT},
        prop::BackgroundTransparency = 1,
        prop::BorderWidth = 0,
        prop::Clips = true,
        prop::Font = Font::Sans,
        prop::FontSize = 36,
        prop::TextAlignX = alignment,
        prop::TextColor = WHITE,
        prop::OutlineColor = Color::rgb(104, 104, 104),
        prop::OutlineTransparency = 0,
    });
}

} // namespace

TopStat::TopStat(Ref<Player> localPlayer, DisplayStack& stack) : player(std::move(localPlayer)), stack(stack)
{
    if (player->findChild(LEADERSTATS))
        scan();
    else
        player->ChildAdded.connect(this, &TopStat::scan);
}

void TopStat::SetTopStatEnabled(bool value)
{
    enabled = value;
    if (displayed)
        writeTexts();
}

void TopStat::scan()
{
    const auto stats = player->findChild(LEADERSTATS);
    if (!stats)
        return;
    for (const auto& child : stats->children())
        offer(child);
    statsWatch.disconnect();
    statsWatch = stats->ChildAdded.connect(this, &TopStat::offer);
}

void TopStat::offer(const Ref<Object>& candidate)
{
    if (displayed)
        return;
    displayed = asStatistic(candidate);
    if (!displayed)
        return;
    if (!nameLabel)
        buildFrame();
    writeTexts();
    displayedWatch += displayed->AncestryChanged.connect(this, &TopStat::replaceDisplayed);
    displayedWatch += displayed->ValueChanged.connect(this, &TopStat::writeTexts);
}

void TopStat::replaceDisplayed()
{
    displayed = nullptr;
    displayedWatch.clear();
    writeTexts();
    scan();
}

void TopStat::writeTexts()
{
    const bool shows = enabled && displayed;
    nameLabel->Text = shows ? " " + displayed->Name.get() + ":" : "";
    valueLabel->Text = shows ? displayed->value().toText() : "";
}

void TopStat::buildFrame()
{
    nameLabel = makeHalf("StatName", 0, AlignX::Left);
    valueLabel = makeHalf("StatValue", 0.5, AlignX::Right);
    stack.add(Create<Frame>({
        prop::Name = "OneStatFrame",
        prop::Size = {1, 0, 0, STAT_HEIGHT},
        prop::BackgroundTransparency = 1,
        prop::BorderWidth = 0,
        nameLabel,
        valueLabel,
    }));
}

} // namespace quelmar
