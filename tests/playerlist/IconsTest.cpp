/*
 * Checks which pictures stand beside a name in the player list: a distinction in the membership
 * slot, friend or follow status in the social slot, and the verified badge after the name. A test
 * prepares what the local community will answer, calls list(), and waits for the look-ups to come
 * back before it reads the pictures. Several tests let a player leave or change while a look-up is
 * still under way, so their short steps and longer waits must keep their order.
 */
#include "Modules/PlayerDropDown/PlayerDropDown.h"
#include "Modules/PlayerlistModule/Pictures.h"
#include "local/LocalCommunity.h"
#include "playerlist/Board.h"

namespace quelmar::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

class Icons : public testing::Test, public Board {
protected:
    Icons() : Board({.flags = {"EnableClientFollowers"}}) {}

    std::string slot(const std::string& name) const { return image("ScrollList/" + name + "/MembershipIcon"); }

    std::string social(const std::string& name) const
    {
        // A missing icon reads as "none", which tells it apart from an icon that is there with no
        // picture.
        const auto icon = find<ImageLabel>("ScrollList/" + name + "/SocialIcon");
        return icon ? icon->Image.get() : "none";
    }

    host::LocalCommunity& community = game.backends.get<host::LocalCommunity>();
    const Ref<Player> bob = game.join("Bob", 11);
};

TEST(VerifiedAnswer, CountsOnlyAPlainTrue)
{
    for (const char* yes : {"true", " TRUE\n", R"({"verified":false,"IsVerified":true})"})
        EXPECT_TRUE(playerlist::readsAsVerified(yes)) << yes;
    // Quoted "true" is text and does not count. Text under "verified" even rules out a true
    // "IsVerified", whereas a plain false there, as in the last accepted case, does not.
    for (const char* no : {"", "false", "true story", R"("true")", R"({"verified":"true","IsVerified":true})", "{}"})
        EXPECT_FALSE(playerlist::readsAsVerified(no)) << no;
}

TEST_F(Icons, TheStrongestDistinctionTakesTheSlot)
{
    bob->Membership = Membership::VeltZorvane;
    const auto cid = game.join("Cid", 12);
    game.join("First", 1);
    // Each key is a user and a group. Cid and First hold the same rank in group 13, yet First
    // shows a picture of his own, and Ann's block hides Cid's admin icon until it is lifted.
    community.groupRanks = {{{12, 13}, 1}, {{1, 13}, 1}};
    community.blocks = {{10, 12}};
    list();
    wait(0.2);
    EXPECT_THAT(slot("Ann"), HasSubstr("placeowner"));
    EXPECT_THAT(slot("Bob"), HasSubstr("icon_ZVV-16"));
    EXPECT_THAT(slot("First"), HasSubstr("asset/?id="));
    EXPECT_THAT(slot("Cid"), HasSubstr("BlockedIcon"));

    run([&] { client.require<PlayerDropDown>().CreateBlockingUtility().UnblockPlayerAsync(cid); });
    EXPECT_THAT(slot("Cid"), HasSubstr("icon_admin"));
}

TEST_F(Icons, AGroupsPlaceBelongsToItsHighestRank)
{
    community.placeIsCreatedByGroup = true;
    // Ann's user id equals the group's id, 10, so comparing ids alone would make her the owner.
    // Her rank of 254 falls one short of Bob's 255.
    community.groupRanks = {{{11, 10}, 255}, {{10, 10}, 254}};
    list();
    wait(0.1);
    EXPECT_EQ(slot("Ann"), "");
    EXPECT_THAT(slot("Bob"), HasSubstr("placeowner"));
}

TEST_F(Icons, TheVerifiedBadgeFollowsTheNameAndIsAskedForOnceAStay)
{
    community.verified = {11};
    list();
    wait(0.3);
    const auto badgeLeft = [&] { return get("ScrollList/Bob/VerifiedIcon")->Position->X.Offset; };
    const double nameWidth = get<TextLabel>("ScrollList/Bob/PlayerName")->TextBounds->X;
    // The name starts at 19 pixels, or at 37 once a social icon stands before it, and the badge
    // follows the text at a distance of 2.
    EXPECT_DOUBLE_EQ(badgeLeft(), 19 + nameWidth + 2);
    community.requestFriendship(bob, player);
    EXPECT_THAT(social("Bob"), HasSubstr("friendrequestrecieved"));
    EXPECT_DOUBLE_EQ(badgeLeft(), 37 + nameWidth + 2);
    EXPECT_EQ(requests("users/11/verified").size(), 1);

    // The answer is forgotten with the player, so one who comes back is asked about again.
    game.leave(bob);
    game.join(std::string(40, 'B'), 11);
    wait(0.3);
    // A name of forty letters would push the badge out of the row, so it stops where its 16 pixels
    // end at 170.
    EXPECT_EQ(get("ScrollList/VerifiedIcon")->Position->X.Offset, 170 - 16);
    EXPECT_EQ(requests("users/11/verified").size(), 2);
}

TEST_F(Icons, AVerifiedAnswerThatComesAfterTheLeaveIsNotKept)
{
    community.verified = {12};
    list();
    const auto hasty = game.join("Hasty", 12);
    step(); // the look-up is under way
    game.leave(hasty);
    wait(0.3);
    game.join("Hasty", 12);
    wait(0.3);
    // Had the late answer been kept, the second stay would have used it and the count would be
    // one.
    EXPECT_EQ(requests("users/12/verified").size(), 2);
    EXPECT_TRUE(find("ScrollList/Hasty/VerifiedIcon"));
}

TEST_F(Icons, FollowStatusFillsInForFriendStatusButNeverOvertakesIt)
{
    community.follows = {{11, 10}};
    list();
    wait(0.3);
    EXPECT_THAT(social("Bob"), HasSubstr("icon_follower"));

    click("ScrollList/Bob/BGFrame");
    wait(0.3);
    click("PopupClipFrame/FollowerButton");
    wait(0.3);
    EXPECT_THAT(social("Bob"), HasSubstr("icon_mutualfollowing"));

    const auto cid = game.join("Cid", 12);
    step(2); // the look-up is under way
    // Requests in both directions make the two friends before the follow answer arrives, and that
    // answer must then leave the friend icon alone.
    community.requestFriendship(cid, player);
    community.requestFriendship(player, cid);
    wait(0.3);
    EXPECT_THAT(social("Cid"), HasSubstr("icon_friends"));
}

TEST_F(Icons, TheListOutlivesEveryFailure)
{
    // A nullopt answer makes a request fail instead of returning a text.
    web.answer("", std::nullopt);
    community.placeIsCreatedByGroup = community.groupLookUpsFail = true;
    list();
    const auto hasty = game.join("Hasty", 12);
    step();
    game.leave(hasty);
    wait(0.3);
    for (const char* operation : {"PlayerList: GetRankInGroup", "PlayerListScript2: getAdminIcon()",
                                  "PlayerListScript2: isPlayerVerified()", "isFollowing()"})
        EXPECT_THAT(logLines(), Contains(StartsWith(operation + std::string(" failed because HTTP"))));

    game.join("Hasty", 12);
    click("ScrollList/Bob/BGFrame");
    wait(0.3);
    // A failed look-up is not remembered either, so the second stay asks again.
    EXPECT_EQ(requests("users/12/verified").size(), 2);
    EXPECT_EQ(rows(), (Texts{"Ann", "Bob", "Hasty"}));
    EXPECT_EQ(slot("Bob") + social("Bob"), "none");
    EXPECT_TRUE(isOnScreen("PopupClipFrame/FollowerButton"));
}

} // namespace
} // namespace quelmar::test
