/*
 * Follows a stamping session through its life: checking arguments, showing a ghost, turning and
 * snapping it, refusing or accepting a place, and leaving the stamped object behind. A test starts
 * a session with a model, points, presses keys and clicks; click tells whether a stamp was made,
 * and the workspace, log and outlines show the rest. A stamp uses up the ghost, so another needs a
 * reload first, and until then the ghost accessor still gives the object just stamped.
 */
#include "building/Site.h"
#include "local/LocalBuilding.h"

namespace quelmar::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Stamping = Site;

Ref<Model> beam()
{
    return Create<Model>({prop::Name = "Beam", block({}, {8, 4, 4})});
}

TEST_F(Stamping, RefusesBadArgumentsInOrder)
{
    // Rows leave later arguments bad as well, so the message shows which check comes first.
    const std::tuple<Ref<Object>, Ref<Object>, Ref<Object>, const char*> cases[]{
        {nullptr, nullptr, nullptr, "(first arg) is nil!  Should be a stamper model"},
        {marker(), nullptr, nullptr, "(first arg) is neither a Model or Part!"},
        {beam(), nullptr, nullptr, "Mouse (second arg) is nil!"},
        {beam(), marker(), nullptr, "is not of type Mouse!"},
        {beam(), mouse, block(), "is not of type 'Model'"},
        {beam(), mouse, beam(), "AllowedStampRegion (optional fourth arg) is nil"},
    };
    for (const auto& each : cases) {
        const auto setUp = [&] { library.SetupStamperDragger(get<0>(each), get<1>(each), get<2>(each)); };
        EXPECT_THAT(setUp, ThrowsMessage<Error>(HasSubstr(get<3>(each))));
    }

    start(beam());
    EXPECT_THAT([&] { control->LoadNewModel(marker()); }, ThrowsMessage<Error>(HasSubstr("is not a Model or Part!")));
    EXPECT_TRUE(workspace->findChild("Beam"));
}

TEST_F(Stamping, HelpsByNameOrFunction)
{
    EXPECT_THAT(library.Help(Value("GetStampModel")).value(),
                testing::StartsWith("Function GetStampModel.  Arguments"));
    EXPECT_EQ(library.Help(LibraryFunction(&QmrStamper::SetupStamperDragger)).value(),
              library.Help(Value("SetupStamperDragger")));
    EXPECT_FALSE(library.Help(Value("CanEditRegion")));
}

TEST_F(Stamping, AGhostIsInertAndBecomesTheRealThing)
{
    // The seat has a transparency of its own, which the stamp has to bring back: the ghost is seen
    // at 1 and at 0.85, the stamped seat at 0.5 again.
    const auto original = Set(block<SeatPart>(), {prop::Name = "Seat", prop::Transparency = 0.5, Create<Decal>(),
                                                  Create<GameScript>({prop::Name = "GhostRemovalScript"})});
    original->Material = PartMaterial::Wood;
    start(Create<Model>({original, Create<GameScript>(), tagged<IntValue>("PlayerIdTag", 0),
                         tagged<StringValue>("PlayerNameTag", "")}));
    const auto model = ghost();
    const auto seat = model->findChild<Part>("Seat");
    const auto script = model->findChild<GameScript>("GameScript");
    EXPECT_TRUE(script->Disabled && seat->Anchored && !seat->Collides && !seat->Saved && seat->findChild("SeatWeld"));
    EXPECT_TRUE(model->findChild("GhostRemovalScript"));
    EXPECT_DOUBLE_EQ(seat->findChildOfClass<Decal>()->Transparency, 0.7);
    play.wait(0.45);
    EXPECT_EQ(seat->Transparency, 1);
    play.wait(0.6);
    EXPECT_DOUBLE_EQ(seat->Transparency, 0.85);

    pointAtCell(0, 0);
    ASSERT_TRUE(click());
    EXPECT_TRUE(!seat->Anchored && seat->Collides && seat->Saved && !seat->findChild("SeatWeld"));
    EXPECT_EQ(seat->Transparency, 0.5);
    EXPECT_EQ(seat->Material, PartMaterial::Wood);
    EXPECT_EQ(seat->findChildOfClass<Decal>()->Transparency, 0);
    // The stamped script is a new object, not the disabled one switched on again.
    EXPECT_NE(model->findChild("GameScript"), script);
    EXPECT_FALSE(model->findChild<GameScript>("GameScript")->Disabled);
    EXPECT_FALSE(model->findDescendant("GhostRemovalScript"));
    EXPECT_EQ(model->findChild<IntValue>("PlayerIdTag")->Value, 10);
    EXPECT_EQ(model->findChild<StringValue>("PlayerNameTag")->Value, "Ann");
    EXPECT_TRUE(model->findChild("QuelmarModel") && model->findChild("QuelmarStamper"));
    EXPECT_EQ(lastWaypoint(), "StampedObject");
}

TEST_F(Stamping, NeedsAReloadAfterAStampAndLeavesWhatItStamped)
{
    const auto tracker = Set(marker("StampTracker"), {prop::Parent = play.player->Character.get()});
    start(block());
    pointAtCell(0, 0);
    ASSERT_TRUE(click());
    const auto stamped = as<Part>(ghost());
    EXPECT_TRUE(as<BoolValue>(tracker)->Value);
    EXPECT_FALSE(click());
    EXPECT_THAT(play.logLines(), Contains("Error: QmrStamper.DoStamperMouseUp: stampData.Dragger is nil"));
    pointAtCell(2, 0);
    EXPECT_THAT(play.logLines(), Contains("QmrStamper.DoStamperMouseMove No configFound, returning"));

    reload();
    EXPECT_TRUE(click());
    control->Destroy();
    // Time for effects that may still be running; neither they nor the end of the session may
    // touch the first stamp.
    play.wait(1.1);
    EXPECT_THAT(centerOf(stamped), IsAt(Vec3{2, 2, 2}));
    EXPECT_TRUE(stamped->isLive() && stamped->Transparency == 0 && stamped->findChild("QuelmarStamper"));
}

TEST_F(Stamping, PausesWithoutEverHavingTwoGhosts)
{
    const std::size_t bare = workspace->childCount();
    start(beam());
    control->Resume();
    control->Pause();
    control->Pause();
    EXPECT_THAT(play.logLines(),
                testing::ElementsAre(HasSubstr("without Pausing First"), HasSubstr("when already paused")));
    // Loaded while paused, so Brick is kept back and the workspace holds no ghost until Resume.
    control->LoadNewModel(Set(block(), {prop::Name = "Brick"}));
    EXPECT_TRUE(control->Paused());
    EXPECT_EQ(workspace->childCount(), bare);

    control->Resume();
    EXPECT_TRUE(workspace->findChild("Brick"));
    EXPECT_EQ(workspace->childCount(), bare + 1);
    control->LoadNewModel(Create<Model>());
    pointAtCell(0, 0);
    key("r");
    EXPECT_FALSE(click());
    EXPECT_EQ(workspace->childCount(), bare);
}

TEST_F(Stamping, SurvivesBeingDestroyedFromItsOwnEvent)
{
    start(beam());
    // The handler empties control before it calls Destroy, so the test is not left with a pointer
    // to an ended session while the release event is still running.
    play.run([&] { control->Stamped->Changed.connect([&] { std::exchange(control, nullptr)->Destroy(); }); });
    pointAtCell(0, 0);
    mouse->Released.fire();
    mouse->Released.fire();
    EXPECT_FALSE(control);
    EXPECT_EQ(play.calls("SetWaypoint").size(), 1U);
    EXPECT_FALSE(mouse->Moved.hasHandlers());
}

TEST_F(Stamping, TurnsExactlyAndKeepsTheTurnAcrossReloads)
{
    start(beam());
    pointAtCell(0, 0);
    // Three turns, with the case of the key ignored. They outlast the reload, and a fourth brings
    // the beam back to none.
    for (const char* character : {"r", "R", "r"})
        key(character);
    reload();
    control->ResetRotation();
    // Compared exactly, so rounding may not creep in. Turned, the beam runs from 0 to 4 on X and
    // -4 to 4 on Z, hence the centre {2, 2, 0}; unturned it runs from 0 to 8 on X, with its centre
    // at 4.
    EXPECT_EQ(regionOf(ghost()).Placement, (Pose{{2, 2, 0}} * quarterTurns(3)));
    key("r");
    EXPECT_EQ(regionOf(ghost()).Placement, (Pose{{4, 2, 2}}));
}

TEST_F(Stamping, AlignsItselfToSideFaces)
{
    put(block({2, 2, 2}));
    start(Set(beam(), {tagged<NumberValue>("AutoAlignToFace", 0)}));
    pointAt({4, 2, 2}, {1, 0, 0});
    key("r");
    EXPECT_EQ(regionOf(ghost()).Placement.Right, quarterTurns(2).Right);
    // The new face sets the turn: two on the X side become one here. The beam starts at the face
    // at 4 and ends at 12, so its centre is at 8. On the top face below, the turn stays.
    pointAt({2, 2, 4}, {0, 0, 1});
    EXPECT_EQ(regionOf(ghost()).Placement, (Pose{{2, 2, 8}} * quarterTurns(1)));
    pointAt({2, 4, 2});
    EXPECT_EQ(regionOf(ghost()).Placement.Right, quarterTurns(1).Right);
}

TEST_F(Stamping, FlashesAtABlockerAndStopsAtTerrain)
{
    // Fills 4 to 8 on X, the far half of a beam stamped at cell 0. A beam at cell -1 ends at 4 and
    // only touches it.
    put(Set(block({6, 2, 2}), {marker()}));
    terrain->set({1, 0, 3}, {1});
    start(beam());
    pointAtCell(0, 0);
    EXPECT_FALSE(click());
    ASSERT_TRUE(isFlashing());
    EXPECT_EQ(outline("SelectionBox")->Target, ghost());
    play.wait(0.2);
    EXPECT_FALSE(outline("SelectionBox")->Visible);
    play.wait(0.7);
    EXPECT_FALSE(isFlashing());

    // Here the beam would run into the terrain cell, so the ghost stays at its last place.
    pointAtCell(0, 3);
    EXPECT_THAT(centerOf(ghost()), IsAt(Vec3{4, 2, 2}));
    pointAtCell(-1, 0);
    EXPECT_TRUE(click());
}

TEST_F(Stamping, RespectsUnstampableFacesOfBothSides)
{
    const auto& preview = play.local.backends.get<host::LocalJointPreview>();
    // The list is read leniently: x is passed over, and -3 and +2 count in spite of the space and
    // the sign.
    put(Create<Model>({block({2, 2, 2}), marker(), tagged<StringValue>("UnstampableFaces", "x, -3,+2")}));
    start(Set(block(), {tagged<StringValue>("UnstampableFaces", "-1")}));
    pointAt({2, 4, 2});
    EXPECT_FALSE(preview.isShown || click());
    EXPECT_TRUE(isFlashing());
    // At a slant: along an axis the ghost's three entry times tie.
    pointAt({4, 2, 2}, {1, 0.2, 0.1});
    // On the target's +X side the ghost touches it with its own -1 face, which is barred; on the
    // opposite side it touches with +1.
    EXPECT_FALSE(click());
    pointAt({0, 2, 2}, {-1, 0.2, 0.1});
    EXPECT_TRUE(preview.isShown && click());
}

TEST_F(Stamping, LiftsACharacterWhoHasRoom)
{
    const Ref<Model> ann = play.player->Character;
    transform(ann, {{106, 0, 102}});
    // The underside is at 8.5, too low for the character on top of a beam 4 high. Once the ceiling
    // no longer collides, the lift succeeds.
    const auto ceiling = put(block({6, 9, 2}, {2, 1, 2}));
    start(beam());
    pointAtCell(0, 0);
    EXPECT_FALSE(click());
    ceiling->Collides = false;
    EXPECT_TRUE(click());
    EXPECT_THAT(centerOf(ann->findChild("Torso")), IsAt(Vec3{6, 7, 2}));
}

TEST_F(Stamping, StaysInsideItsRegion)
{
    const auto plot = put(Create<Model>());
    // The region runs from 0 to 8. From cell 1 the beam would reach 12 and is refused with a
    // failure counted but no flashing; from cell 0 it fits exactly and goes into plot.
    start(beam(), plot, block({4, 4, 4}, {8, 8, 8}));
    pointAtCell(1, 0);
    EXPECT_FALSE(click() || isFlashing());
    EXPECT_EQ(failures, 1);
    pointAtCell(0, 0);
    EXPECT_TRUE(click());
    EXPECT_TRUE(plot->findChild("Beam"));
}

TEST_F(Stamping, JoinsWhatTouchesAndKeepsManualWelds)
{
    const auto base = put(block({2, 2, 2}));
    const auto lower = Set(block(), {prop::Name = "Lower"});
    const auto upper = Set(block({0, 4, 0}), {prop::Name = "Upper"});
    const auto weld = Create<Joint>({prop::Name = "Pin", prop::Parent = lower});
    weld->Kind = JointKind::ManualWeld;
    weld->Other = upper;
    const auto tower = Create<Model>({lower, upper});

    start(tower);
    pointAt({2, 4, 2});
    ASSERT_TRUE(click());
    // The weld must point at the stamped copy of Upper, not at the original.
    EXPECT_EQ(ghost()->findDescendant<Joint>("Pin")->Other.get(), ghost()->findChild("Upper"));
    EXPECT_EQ(ghost()->findChild("Lower")->findChild<Joint>("Joint")->Other.get(), base);
    EXPECT_EQ(treeOf<Joint>(ghost()).size(), 3U);

    ghost()->destroy();
    control->LoadNewModel(Set(tower, {tagged<StringValue>("UnjoinableFaces", "2,7")}));
    ASSERT_TRUE(click());
    EXPECT_EQ(treeOf<Joint>(ghost()).size(), 2U);
    // Barring faces must not leave the stamped part with other surfaces than the original has.
    EXPECT_EQ(ghost()->findChild<Part>("Lower")->Surfaces, lower->Surfaces);
}

} // namespace
} // namespace quelmar::test
