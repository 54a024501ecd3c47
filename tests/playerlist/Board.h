// A game whose only running component is the player list, and ways to read that list off the screen.
#pragma once

#include "Modules/PlayerlistModule/PlayerlistModule.h"
#include "support/Play.h"

namespace quelmar::test {

using Texts = std::vector<std::string>;

class Board : public Play {
public:
    // The comma expression switches startsInterface off in the scenario before Play receives it,
    // whatever the caller asked for.
    explicit Board(Scenario scenario = {}) : Play((scenario.startsInterface = false, scenario)) {}

    PlayerlistModule& list() { return require<PlayerlistModule>(); }

    // A player's first statistic also creates the leaderstats folder, so it brings two additions
    // to the tree; later ones reuse the folder. Parent is listed last, after the name, the value
    // and the marker.
    template <class Kind = IntValue>
    static Ref<Kind> addStat(const Ref<Player>& owner, const std::string& name, const auto& value,
                             const Ref<Object>& marker = nullptr)
    {
        Ref<Object> folder = owner->findChild("leaderstats");
        if (!folder)
            folder = Create<Folder>({prop::Name = "leaderstats", prop::Parent = owner});
        return Create<Kind>({prop::Name = name, prop::Value = value, marker, prop::Parent = folder});
    }

    Ref<Team> addTeam(const std::string& name, std::string_view color)
    {
        return Create<Team>(
            {prop::Name = name, prop::TeamColor = PaletteColor::named(color), prop::Parent = world->teams});
    }

    static void enlist(const Ref<Player>& recruit, const Ref<Team>& team)
    {
        // Membership goes by colour: a player who is not neutral belongs to the team whose colour
        // he shares. Setting the colour first keeps a neutral recruit from passing through the
        // team of his former colour.
        recruit->TeamColor = team->TeamColor.get();
        recruit->Neutral = false;
    }

    Ref<ScrollingFrame> scrollList() const { return get<ScrollingFrame>("PlayerListContainer/ScrollList"); }
    bool shows() const { return get("PlayerListContainer")->Visible; }

    // The visible rows from the top down, each as "name|cell|cell". They must stand edge to edge and fill the canvas.
    Texts rows(double gap = 2) const
    {
        Texts found;
        // The running top counts a gap after the last row too: two rows of 24 with a gap of 2
        // stand at 0 and 26 on a canvas of 52.
        double top = 0;
        for (const auto& row : sortedBy(&Dim2::Y, scrollList()->children<Frame>())) {
            if (!row->Visible)
                continue;
            std::string line = row->findChildOfClass<TextButton>()->findChildOfClass<TextLabel>()->Text;
            for (const auto& cell : sortedBy(&Dim2::X, row->children<Frame>())) {
                // A cell without StatText still adds its bar, so that empty cells keep their place
                // in the line.
                const auto value = cell->findChild<TextLabel>("StatText");
                line += "|" + (value ? value->Text.get() : "");
            }
            EXPECT_EQ(row->Position->Y.Offset, top) << line;
            top += row->Size->Y.Offset + gap;
            found.push_back(line);
        }
        EXPECT_EQ(scrollList()->CanvasSize->Y.Offset, top);
        return found;
    }

    // Each as "name=text".
    Texts columns()
    {
        Texts found;
        for (const StatColumn& column : list().GetStats())
            found.push_back(column.Name + "=" + column.Text);
        return found;
    }

private:
    static std::vector<Ref<Frame>> sortedBy(Dim Dim2::*axis, std::vector<Ref<Frame>> frames)
    {
        // Only the pixel offset is compared, and the frames are a copy, so the tree keeps its own
        // order.
        std::ranges::sort(frames, {}, [&](const auto& frame) { return (frame->Position.get().*axis).Offset; });
        return frames;
    }
};

} // namespace quelmar::test
