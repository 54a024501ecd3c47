/*
 * Builds a column of buttons that suits one player's present state, and takes it away again.
 * CreatePopup may wait for an answer about following, and so may a button's action, so other calls
 * can come in between. Each CreatePopup and Hide therefore raises changeCount, and whoever has
 * waited compares it before touching the pop-up. The choices are gathered first, as name, text and
 * action, and makePopup then turns them into buttons from top to bottom.
 */
#include "Modules/PlayerDropDown/ActionPopup.h"

#include "Modules/PlayerDropDown/Tiles.h"
#include "platform/services/FriendService.h"
#include "platform/services/RankService.h"

namespace quelmar::social {
namespace {

constexpr double POPUP_ENTRY_SIZE_Y = 24;
constexpr double ENTRY_PITCH = POPUP_ENTRY_SIZE_Y + ENTRY_PAD;

const char* friendText(FriendStatus status)
{
    // The last two states are listed instead of a default, so that a compiler can point out a new
    // state without a text.
    switch (status) {
    case FriendStatus::Friend: return "Unfriend Player";
    case FriendStatus::RequestSent: return "Revoke Friend Request";
    case FriendStatus::RequestReceived: return "Accept Friend Request";
    case FriendStatus::Undetermined:
    case FriendStatus::NotFriend: break;
    }
    return "Send Friend Request";
}

Ref<TextButton> makeButton(const std::string& name, const std::string& text, double top)
{
    return Create<TextButton>({
        prop::Name = name,
        prop::Position = {0, 0, 0, top},
        prop::Size = {1, 0, 0, POPUP_ENTRY_SIZE_Y},
        prop::BackgroundColor = TILE_COLOR,
        prop::BackgroundTransparency = 0.5,
        prop::BorderWidth = 0,
        prop::Text = text,
        prop::Font = Font::Sans,
        prop::FontSize = 14,
        prop::TextColor = TEXT_COLOR,
        prop::OutlineColor = TEXT_STROKE_COLOR,
        prop::OutlineTransparency = 0.75,
    });
}

} // namespace

ActionPopup::ActionPopup(Client& client, SocialActions& actions, BlockingUtility& blocking)
    : client(client), actions(actions), blocking(blocking)
{
    // `player` is set even while CreatePopup still waits, so a player who leaves then also makes
    // that call give up.
    client.world->players->PlayerRemoving.connect([this](const Ref<Player>& leaver) {
        if (leaver == player)
            Hide();
    });
}

Ref<Frame> ActionPopup::CreatePopup(const Ref<Player>& newPlayer)
{
    // The local copy is needed because `player` may name someone else, or nobody, after the wait
    // below.
    const Ref<Player> target = player = newPlayer;
    const int change = ++changeCount;
    const bool isFollowed =
        actions.offersFollowing() && isFollowing(client, target->UserId, client.localPlayer->UserId);
    // A later CreatePopup or Hide has taken over; its pop-up, if any, must not be replaced by this
    // older one.
    if (change != changeCount)
        return nullptr;

    if (PopupFrame)
        PopupFrame->destroy();
    // The new frame has no parent yet and stands out of sight: placing it and sliding it in is
    // left to the caller.
    PopupFrame = makePopup(choicesFor(target, isFollowed));
    isShown = true;
    return PopupFrame;
}

void ActionPopup::Hide()
{
    // This comes before all else, so that a CreatePopup or an action that still waits finds itself
    // overtaken, even if no pop-up exists.
    ++changeCount;
    isShown = false;
    player = nullptr;
    if (const auto leaving = PopupFrame) {
        // A new pop-up may have taken the member's place during the slide, so the member is
        // cleared only if it still names the leaving frame.
        const auto discard = [this, leaving] {
            if (PopupFrame == leaving)
                PopupFrame = nullptr;
            leaving->destroy();
        };
        const Dim2 away = PopupFrameOffScreenPosition.value_or(popupOutOfSight(leaving->Position->Y.Offset));
        if (HidePopupImmediately)
            discard();
        else
            leaving->tweenPosition(away, POPUP_SLIDE, discard);
    }
    // Listeners hear of it at once, possibly while the frame is still sliding, and also when there
    // was no frame to hide.
    HiddenSignal.fire();
}

ActionPopup::Choices ActionPopup::choicesFor(const Ref<Player>& target, bool isFollowed)
{
    // The state is read once, so that a button's text and its action agree even if the block
    // changes while the pop-up stands. A blocked player gets no friend or follow buttons.
    const bool isBlocked = blocking.IsPlayerBlockedByUserId(target->UserId);
    const auto toggleBlock = [this, target, isBlocked] {
        isBlocked ? blocking.UnblockPlayerAsync(target) : blocking.BlockPlayerAsync(target);
    };

    Choices choices;
    if (!isBlocked)
        addFriendChoices(choices, target);
    if (!isBlocked && actions.offersFollowing()) {
        choices.push_back({"FollowerButton", isFollowed ? "Unfollow Player" : "Follow Player",
                           thenHide([=, this] { actions.setFollowing(target, !isFollowed); })});
    }
    // Blocking waits for the platform's answer, so it runs as a task of its own and the pop-up can
    // go at once.
    choices.push_back({"BlockButton", isBlocked ? "Unblock Player" : "Block Player",
                       thenHide([=, this] { client.tasks.spawn(toggleBlock); })});
    choices.push_back({"ReportButton", "Report Abuse", thenHide([=, this] { actions.report(target); })});
    if (actions.offersRanksFor(*target))
        addRankChoices(choices, target);
    return choices;
}

void ActionPopup::addFriendChoices(Choices& choices, const Ref<Player>& target)
{
    FriendService& friends = client.services.get<FriendService>();
    const FriendStatus status = friends.status(*target);
    choices.push_back({"FriendButton", friendText(status), thenHide([=, this] { actions.advanceFriendship(target); })});
    // A received request can be answered in two ways, so it gets a second button beside the one
    // that accepts.
    if (status == FriendStatus::RequestReceived) {
        choices.push_back({"DeclineFriend", "Decline Friend Request",
                           thenHide([&friends, target] { friends.revokeFriendship(target); })});
    }
}

void ActionPopup::addRankChoices(Choices& choices, const Ref<Player>& target)
{
    // `target` is captured by reference only in the outer function, which is used up before this
    // method returns. The inner one outlives it and holds a copy.
    const auto rankAs = [this, &target](int rank) {
        return [this, target, rank] { actions.changeRank(target, rank); };
    };
    // A ban hides the pop-up before it acts, while the other ranks leave it standing for a further
    // choice.
    const auto ban = [this, target] {
        Hide();
        actions.changeRank(target, PRIVILEGE_LEVEL::BANNED);
    };
    choices.push_back({"BanButton", "Ban", ban});
    choices.push_back({"VistorButton", "Visitor", rankAs(PRIVILEGE_LEVEL::VISITOR)});
    choices.push_back({"MemberButton", "Member", rankAs(PRIVILEGE_LEVEL::MEMBER)});
    choices.push_back({"AdminButton", "Admin", rankAs(PRIVILEGE_LEVEL::ADMIN)});
}

// The action is dead once its pop-up is on its way out. One that waits leaves a later pop-up standing.
Job ActionPopup::thenHide(Job action)
{
    return [this, action = std::move(action)] {
        if (!isShown)
            return;
        // If the count is 4 here and a CreatePopup during the action makes it 5, the newer pop-up
        // stays. An action that has called Hide itself does not cause a second one.
        const int change = changeCount;
        action();
        if (change == changeCount)
            Hide();
    };
}

Ref<Frame> ActionPopup::makePopup(Choices choices)
{
    // The last button needs no gap below it, so five choices take five buttons and four gaps. The
    // block and report choices are present for everyone, so the height cannot fall below zero.
    auto popup = Create<Frame>({
        prop::Name = "PopupFrame",
        prop::Position = popupOutOfSight(0),
        prop::Size = {1, 0, 0, static_cast<double>(choices.size()) * ENTRY_PITCH - ENTRY_PAD},
        prop::BackgroundTransparency = 1,
    });
    double top = 0;
    for (Choice& choice : choices) {
        const auto button = makeButton(choice.name, choice.text, top);
        button->Clicked.connect(std::move(choice.action));
        button->Parent = popup;
        top += ENTRY_PITCH;
    }
    return popup;
}

} // namespace quelmar::social
