/*
 * Publishes containers in a local asset store and checks what the library returns when a stamp
 * model is requested by id. publish() and publishCube() decide what the next request finds; get()
 * starts it, steps the game until there is a result and leaves the elapsed time in took. The cases
 * cover error texts, polling, markers, teams and skies, and terrain pieces.
 */
#include "building/Site.h"
#include "local/LocalAssets.h"

namespace quelmar::test {
namespace {

class StampModel : public Site {
protected:
    static constexpr std::int64_t ID = 5;

    // Steps in quarters of a second until the call has returned.
    stamper::LoadedModel get(std::int64_t id, std::optional<TerrainShape> shape = {}, bool byVersion = false)
    {
        std::optional<stamper::LoadedModel> result;
        play.run([&] { result = library.GetStampModel(id, shape, byVersion); });
        // The clock moves in quarters of a second, so took is no finer than that; it stays 0 when
        // the call returns at once.
        for (took = 0; !result; took += 0.25)
            play.game.step(std::chrono::milliseconds(250));
        return *result;
    }

    void publish(const Ref<Object>& container)
    {
        // A fresh clone for each load keeps the container as published, whatever is done to the
        // loaded object.
        assets.publish(ID, [container] { return container->cloneObject(); });
    }

    void publishCube(const Ref<Object>& material)
    {
        publish(Create<Model>({Set(block(), {prop::Name = "MegaClusterCube", material})}));
    }

    host::LocalAssets& assets = play.game.backends.get<host::LocalAssets>();
    Seconds took = 0;
};

TEST_F(StampModel, NamesEachFailure)
{
    EXPECT_EQ(get(0).error, "No Asset");
    EXPECT_EQ(get(-7).error, "Negative Asset");
    EXPECT_EQ(get(ID).error, "Load Asset Fail");
    publish(block());
    EXPECT_EQ(get(ID).error, "Load Type Fail");
    publish(Create<Model>());
    EXPECT_EQ(get(ID).error, "Empty Model Fail");
    assets.publish(ID, []() -> Ref<Object> { throw Error("HTTP 500"); });
    EXPECT_EQ(get(ID).error, "Load Time Fail");
}

TEST_F(StampModel, PollsEverySecondForEight)
{
    publish(Create<Model>({block()}));
    // Latency, expected duration, success. An asset ready after 0.3 is noticed at the poll at 1
    // and one ready after 6.5 at 7, but one that takes 7.5 fails at 8.
    const std::tuple<Seconds, Seconds, bool> cases[]{{0, 0, true}, {0.3, 1, true}, {6.5, 7, true}, {7.5, 8, false}};
    for (const auto& [latency, duration, succeeds] : cases) {
        assets.latency = latency;
        EXPECT_EQ(get(ID).object != nullptr, succeeds);
        EXPECT_EQ(took, duration);
    }
}

TEST_F(StampModel, UnlocksAndMarksTheFirstChild)
{
    publish(Create<Model>({Create<Model>({prop::Name = "Hut", Set(block(), {prop::Locked = true})}), block()}));
    const auto hut = get(assets.versionOf(ID), TerrainShape::CornerWedge, true).object;
    EXPECT_EQ(hut->Name, "Hut");
    EXPECT_FALSE(hut->findChildOfClass<Part>()->Locked);
    EXPECT_TRUE(hut->findChild("QuelmarModel") && hut->findChild("QuelmarStamper"));

    // A first child that already carries the marker gets nothing added, so its child count stays
    // 1.
    publish(Create<Model>({Create<Model>({marker()})}));
    EXPECT_EQ(get(ID).object->childCount(), 1U);
}

TEST_F(StampModel, AppliesTeamsAndASky)
{
    Create<Sky>({prop::Parent = play.world->lighting});
    publish(Create<Model>({Create<Team>(), Create<Sky>({prop::Name = "Dusk"}), Create<Team>(), Create<Model>()}));
    const auto loaded = get(ID);
    // No object and no error together mean that the container was applied and left nothing to
    // stamp.
    EXPECT_FALSE(loaded.object);
    EXPECT_EQ(loaded.error, "");
    EXPECT_EQ(play.world->teams->childCount(), 1U);
    EXPECT_EQ(play.world->lighting->findChildOfClass<Sky>()->Name, "Dusk");
}

TEST_F(StampModel, BuildsTerrainPieces)
{
    // The numbers are material, shape and quarter turns. The requested shape replaces the stored
    // one, so {5, 1, 3} loaded as a Block becomes {5, 0, 3}, and its three turns make Back point
    // along X.
    publishCube(tagged<Vec3Value>("ClusterMaterial", Vec3{5, 1, 3}));
    auto piece = as<Part>(get(ID, TerrainShape::Block).object);
    EXPECT_EQ(piece->Paint->name, "Black");
    EXPECT_EQ(piece->findChild<Vec3Value>("ClusterMaterial")->Value, (Vec3{5, 0, 3}));
    EXPECT_EQ(piece->Placement->Back, (Vec3{1, 0, 0}));
    EXPECT_FALSE(piece->findChild("QuelmarModel"));
    EXPECT_TRUE(get(ID, TerrainShape::InverseCornerWedge).object->findChildOfClass<Mesh>());
    EXPECT_TRUE(get(ID, TerrainShape::AutoWedge).object->findChild("AutoWedge"));

    // A plain number gives the material alone: the turn is 0, and the shape 4 comes from
    // HorizontalRamp.
    publishCube(tagged<NumberValue>("ClusterMaterial", 9));
    piece = as<WedgePart>(get(ID, TerrainShape::HorizontalRamp).object);
    EXPECT_EQ(piece->Paint->name, "Dark orange");
    EXPECT_EQ(piece->findChild<Vec3Value>("ClusterMaterial")->Value, (Vec3{9, 4, 0}));
    EXPECT_EQ(piece->Placement->Up, (Vec3{-1, 0, 0}));

    publishCube(tagged<IntValue>("ClusterMaterial", 18));
    EXPECT_EQ(as<CornerWedgePart>(get(ID, TerrainShape::CornerWedge).object)->Paint->name, "Bright green");
}

} // namespace
} // namespace quelmar::test
