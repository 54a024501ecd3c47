// The players in the game and their teams.
#pragma once

#include "platform/scene/Character.h"

namespace quelmar {

QUELMAR_PROP(UserId, std::int64_t)
QUELMAR_PROP(TeamColor, PaletteColor)

enum class Membership { None, Zorvane, VeltZorvane, KaimZorvane };

// The value of a developer-set control mode that leaves the choice to the user.
inline constexpr std::string_view USER_CHOICE = "UserChoice";

// A personal-server rank, which tells of every write: also of one that leaves it as it was, since a ban of a player
// whose rank is still 0 has to be enforced as much as any other.
class RankProperty final : public Property<int> {
public:
    using Property<int>::Property;

    RankProperty& operator=(int rank)
    {
        Property<int>::operator=(rank);
        ++writes;
        Given.fire(rank);
        return *this;
    }
    RankProperty& operator=(RankProperty& other) { return *this = other.get(); }

    void write(const Value& value) override
    {
        Property<int>::write(value);
        ++writes;
        Given.fire(get());
    }

    // How often a rank has been written, also before anybody listened to `Given`.
    std::size_t timesGiven() const { return writes; }

    // After every write, with the rank written.
    Event<int> Given;

private:
    std::size_t writes = 0;
};

class Player : public Class<Player, Object> {
public:
    static constexpr std::string_view ClassName = "Player";

    Property<std::int64_t> UserId{this, "UserId"}; // 0 or less for a guest
    Property<quelmar::Membership> Membership{this, "Membership"};
    Property<bool> Under13{this, "Under13"};
    Property<bool> MayTypeChat{this, "MayTypeChat", true}; // false: the chat mode is menu only
    Property<PaletteColor> TeamColor{this, "TeamColor", PaletteColor::named("White")};
    Property<bool> Neutral{this, "Neutral", true};
    Property<Ref<Model>> Character{this, "Character"};
    Property<bool> AppearanceLoaded{this, "AppearanceLoaded", true};
    RankProperty PersonalServerRank{this, "PersonalServerRank"};
    Property<bool> MayBuild{this, "MayBuild"};

    // What the game's developer has set for this player.
    Property<bool> DevAllowsShiftLock{this, "DevAllowsShiftLock", true};
    Property<std::string> DevComputerCameraMode{this, "DevComputerCameraMode", std::string(USER_CHOICE)};
    Property<std::string> DevComputerMovementMode{this, "DevComputerMovementMode", std::string(USER_CHOICE)};
    Property<std::string> DevTouchCameraMode{this, "DevTouchCameraMode", std::string(USER_CHOICE)};
    Property<std::string> DevTouchMovementMode{this, "DevTouchMovementMode", std::string(USER_CHOICE)};

    ObjectEvent<Ref<Model>> CharacterAdded{this, "CharacterAdded"};

    Ref<ToolContainer> tools() const;

private:
    void afterPropertyWritten(const PropertyBase& written) override;
};

class Players : public Class<Players, Object> {
public:
    static constexpr std::string_view ClassName = "Players";

    Property<bool> ClassicChat{this, "ClassicChat", true};
    Property<bool> BubbleChat{this, "BubbleChat", true};
    Property<bool> BuiltInHealthBar{this, "BuiltInHealthBar", true}; // whether the game wants the classic one

    ObjectEvent<Ref<Player>> PlayerAdded{this, "PlayerAdded"};
    ObjectEvent<Ref<Player>> PlayerRemoving{this, "PlayerRemoving"}; // while the player is still in the list

    // In the order of joining.
    std::vector<Ref<Player>> all() const;
    bool contains(const Ref<Player>& player) const { return player && player->Parent.operator->() == this; }

    // Null when there is no such player.
    Ref<Player> withUserId(std::int64_t userId) const;

    // For the engine. A player who has left stays readable.
    void add(const Ref<Player>& player);
    void remove(const Ref<Player>& player);
};

// A player who is not neutral belongs to the team of their team colour.
class Team : public Class<Team, Object> {
public:
    static constexpr std::string_view ClassName = "Team";

    Property<PaletteColor> TeamColor{this, "TeamColor", PaletteColor::named("White")};
};

} // namespace quelmar
