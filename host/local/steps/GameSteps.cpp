/*
 * Runs one line of a script as a step on a local client or on its game. runGameStep() looks the
 * line up in GAME_STEPS, and the matching function gets the parsed arguments. Steps act on the
 * game's objects and backends directly, without passing through user input, and a line that cannot
 * be carried out ends in a StepError.
 */
#include "local/steps/GameSteps.h"

#include "common/Leaderstats.h"
#include "local/LocalChat.h"
#include "local/LocalMarketplace.h"
#include "local/LocalWeb.h"
#include "local/steps/GuiValues.h"

namespace quelmar::host {
namespace {

Ref<Player> playerNamed(const LocalClient& local, const std::string& name)
{
    if (auto player = local.game.world->players->findChild<Player>(name))
        return player;
    throw StepError("there is no player named \"" + name + '"');
}

void join(LocalClient& local, const Arguments& arguments)
{
    local.game.join(arguments[0], arguments.integer(1));
}

void leave(LocalClient& local, const Arguments& arguments)
{
    local.game.leave(playerNamed(local, arguments[0]));
}

void say(LocalClient& local, const Arguments& arguments)
{
    deliverChat(local.game, {ChatType::All, playerNamed(local, arguments[0]), arguments[1]});
}

// The colour is what ties a player to a team, so no two teams may share one.
PaletteColor unusedTeamColor(const Folder& teams)
{
    const auto existing = teams.children<Team>();
    for (const PaletteColor& color : PaletteColor::all()) {
        if (std::ranges::none_of(existing, [&](const auto& team) { return team->TeamColor == color; }))
            return color;
    }
    throw StepError("there is no colour left for another team");
}

void moveToTeam(LocalClient& local, const Arguments& arguments)
{
    // The names are resolved before the team is touched, so an unknown player leaves no new team
    // behind.
    std::vector<Ref<Player>> members;
    for (std::size_t index = 1; index < arguments.size(); ++index)
        members.push_back(playerNamed(local, arguments[index]));

    const auto& teams = local.game.world->teams;
    auto team = teams->findChild<Team>(arguments[0]);
    // A team is made on first use; without players the step does no more than that.
    if (!team)
        team =
            Create<Team>({prop::Name = arguments[0], prop::TeamColor = unusedTeamColor(*teams), prop::Parent = teams});
    for (const auto& member : members) {
        member->TeamColor = team->TeamColor.get();
        member->Neutral = false;
    }
}

Ref<Object> makeStatistic(const Value& value)
{
    if (value.boolean())
        return Create<BoolValue>();
    if (value.text())
        return Create<StringValue>();
    // Whole numbers are tried first: 3 gives an IntValue and 2.5 a NumberValue.
    if (value.integer())
        return Create<IntValue>();
    if (value.number())
        return Create<NumberValue>();
    throw StepError("a statistic is a number, a text or a boolean");
}

// Leaves the decision to the property: an Error means that this kind of statistic does not fit,
// and the caller makes another.
bool tryToWrite(const Object& statistic, const Value& value)
{
    try {
        statistic.property("Value").write(value);
        return true;
    } catch (const Error&) {
        return false;
    }
}

// A statistic that cannot hold the value is replaced by one that can.
void setStatistic(LocalClient& local, const Arguments& arguments)
{
    const auto player = playerNamed(local, arguments[0]);
    const Value value = arguments.json(2);
    auto folder = player->findChild(LEADERSTATS);
    const auto present = folder ? folder->findChild(arguments[1]) : nullptr;
    if (present && tryToWrite(*present, value))
        return;

    // The new one is complete before the old one goes, so a value that fits no kind, such as a
    // list, throws and leaves the old one in place.
    const auto statistic = makeStatistic(value);
    statistic->Name = arguments[1];
    statistic->property("Value").write(value);
    if (present)
        present->destroy();
    if (!folder)
        folder = Create<Folder>({prop::Name = std::string(LEADERSTATS), prop::Parent = player});
    // Attached last, so that it enters the folder with its name and value already set.
    statistic->Parent = folder;
}

void giveTool(LocalClient& local, const Arguments& arguments)
{
    Create<Tool>({prop::Name = arguments[0], prop::Parent = local.client.localPlayer->tools()});
}

void takeTool(LocalClient& local, const Arguments& arguments)
{
    const Player& player = *local.client.localPlayer;
    // Looks among the player's tools, then in the character, which may be missing. Only the first
    // match is destroyed, so a second tool of that name needs a second step.
    for (const Ref<Object>& holder : std::array<Ref<Object>, 2>{player.tools(), player.Character.get()}) {
        if (const auto tool = holder ? holder->findChild<CarriedTool>(arguments[0]) : nullptr)
            return tool->destroy();
    }
    throw StepError("there is no tool named \"" + arguments[0] + '"');
}

void setHealth(LocalClient& local, const Arguments& arguments)
{
    const auto vitals = Vitals::of(local.client.localPlayer->Character.get());
    if (!vitals)
        throw StepError("the local player has no character");
    vitals->Health = arguments.number(0);
}

void setCoreHook(LocalClient& local, const Arguments& arguments)
{
    local.client.hooks.set(arguments[0], withGuiValues(arguments.json(1)));
}

void print(LocalClient& local, const Arguments& arguments)
{
    local.client.log.print(arguments[0]);
}

void setItem(LocalClient& local, const Arguments& arguments)
{
    const Value info = arguments.json(1);
    // Kept by the game, so clients share the item; an id used again replaces the earlier entry.
    local.game.backends.get<LocalEconomy>().items[arguments.integer(0)] = info;
}

// The kind is a template argument because a step is a plain function with no other place for it.
template <ItemKind KIND>
void promptPurchase(LocalClient& local, const Arguments& arguments)
{
    local.backends.get<LocalMarketplace>().PurchaseRequested.fire(
        {.player = local.client.localPlayer, .kind = KIND, .id = arguments.integer(0), .equipOnPurchase = true});
}

void scriptAnswer(LocalClient& local, const Arguments& arguments)
{
    // The word "fail" stands for no body at all, so that text itself cannot be an answer.
    const auto body = arguments[1] == "fail" ? std::nullopt : std::optional(arguments[1]);
    local.game.backends.get<LocalWeb>().answer(arguments[0], body);
}

// Lower-case words are matched as they stand and capitals are arguments, counted from 0. In
// "prompt asset ID" the id is therefore argument 0, and in "stat PLAYER NAME JSON" the JSON is
// argument 2.
constexpr Step<LocalClient> GAME_STEPS[]{
    {"join NAME ID", join},
    {"leave NAME", leave},
    {"say NAME TEXT", say},
    {"team NAME PLAYER...", moveToTeam},
    {"stat PLAYER NAME JSON", setStatistic},
    {"tool NAME", giveTool},
    {"untool NAME", takeTool},
    {"health N", setHealth},
    {"core HOOK JSON", setCoreHook},
    {"print TEXT", print},
    {"item ID JSON", setItem},
    {"prompt asset ID", promptPurchase<ItemKind::Asset>},
    {"prompt product ID", promptPurchase<ItemKind::Product>},
    {"answer PATH BODY", scriptAnswer},
};

} // namespace

void runGameStep(LocalClient& local, std::string_view line)
{
    // Blank lines and comments are let through first; otherwise they would be reported as unknown
    // steps.
    if (!isBlankOrComment(line) && !runMatchingStep<LocalClient>(GAME_STEPS, local, line))
        throw StepError("there is no such step");
}

} // namespace quelmar::host
