/*
 * Checks the utility library as scripts use it: object creation, signals, terrain selections,
 * wedges, JSON wrappers and help texts. Several terrain tests share a row of three filled cells
 * from fillTerrain, name regions through cells and read the selection's boxes back with outlines.
 * A selection stays live after its creation, so tests go on calling update on it and look at the
 * boxes again.
 */
#include "Libraries/QmrUtility/QmrUtility.h"
#include "support/Play.h"

namespace quelmar::test {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using testing::ThrowsMessage;

class QmrUtilityTest : public testing::Test {
protected:
    // Three cells in a row along X, from the origin.
    void fillTerrain() const
    {
        const auto terrain = Terrain::of(*play.world->workspace);
        for (int x = 0; x < 3; ++x)
            terrain->set({x, 0, 0}, {.material = 1});
    }

    // Cells are 4 studs wide and lastX is included: cells(1, 1) spans x from 4 to 8, with its
    // centre at 6.
    static Region cells(int firstX, int lastX) { return Region::between({4 * firstX, 0, 0}, {4 * lastX + 4, 4, 4}); }

    // The x of each visible outline's centre, or -1 for a pooled one.
    static std::vector<double> outlines(const Object& parent)
    {
        std::vector<double> found;
        for (const auto& box : parent.findChild("SelectionContainer")->children<SelectionBox>())
            found.push_back(box->Visible ? as<Part>(box->Target.get())->Placement->Position.X : -1);
        return found;
    }

    Play play{BARE};
    QmrUtility& library = play.client.loadLibrary<QmrUtility>();
    const PaletteColor red = PaletteColor::named("Bright red");
    const PaletteColor blue = PaletteColor::named("Bright blue");
};

TEST_F(QmrUtilityTest, CreateAppliesEveryKindOfEntryAndTheConstructorLast)
{
    List seen;
    const Function note = [&](const List& arguments) { return seen.emplace_back(arguments[0].object()->Name.get()); };
    // The list order does not decide: the child is reported because the ChildAdded handler is
    // connected before the child goes in, and the constructor, though listed first, runs last and
    // already sees the name Outer.
    const auto made = library.Create("Frame")({
        {library.Create, note},
        {"Name", "Outer"},
        {library.Create.E("ChildAdded"), note},
        {1, library.Create("TextLabel")()},
    });
    EXPECT_EQ(made->className(), "Frame");
    EXPECT_THAT(seen, ElementsAre("TextLabel", "Outer"));
}

TEST_F(QmrUtilityTest, BadArgumentsRaiseTheirFixedMessages)
{
    const auto make = [&](const Value& key, const Value& value) {
        // Copies key and value, because the job runs after make has returned and its reference
        // parameters are gone.
        return [=, this] { library.Create("Frame")({{key, value}}); };
    };
    // Messages are compared whole, line breaks and tabs included.
    const std::pair<Job, std::string> cases[]{
        {[&] { library.Create(5); }, "Argument of Create must be a string"},
        {make(1, "text"), "Bad entry in Create body: Numeric keys must be paired with children, got a: string"},
        {make(library.Create.E("Clicked"), 5),
         "Bad entry in Create body: Key `[Create.E'Clicked']` must have a function value\n\t\t\t\t\t       got: 5"},
        {make(library.Create, true), "Bad entry in Create body: Key `[Create]` should be paired with a constructor "
                                     "function, \n\t\t\t\t\t       got: true"},
        {make(library.Create.E({}), 2), "Bad entry (table => 2) in Create body"},
        {[&] { library.CreateSignal()->connect(1); }, "Argument #1 of connect must be a function, got a number"},
    };
    for (const auto& [call, message] : cases)
        EXPECT_THAT(call, ThrowsMessage<Error>(message));
}

TEST_F(QmrUtilityTest, DisconnectingASignalDropsItsHandlersButNotItsWaiters)
{
    const auto signal = library.CreateSignal();
    List seen;
    signal->connect(Function([&](const List& arguments) { return seen.emplace_back(arguments[0]); }));
    signal->fire({"handled"});
    // The task stops inside wait until the next fire; disconnect in between takes away the handler
    // but not this waiter, so "awaited" is noted once.
    play.run([&] { seen.push_back(signal->wait()[0]); });
    signal->disconnect();
    signal->fire({"awaited"});
    EXPECT_THAT(seen, ElementsAre("handled", "awaited"));
}

TEST_F(QmrUtilityTest, ACellSelectionKeepsPoolsAndReusesItsOutlines)
{
    fillTerrain();
    const auto holder = Create<Folder>();
    const auto selection = library.SelectTerrainRegion(cells(-5, 1), red, false, holder);
    // Only the filled cells 0 and 1 get a box, though the region starts at cell -5.
    EXPECT_THAT(outlines(*holder), ElementsAre(2, 6));
    selection->update(cells(1, 1));
    EXPECT_THAT(outlines(*holder), ElementsAre(-1, 6));
    selection->update(cells(1, 100'000));
    // The box pooled from cell 0 now marks cell 2, centre 10, and so comes first.
    EXPECT_THAT(outlines(*holder), ElementsAre(10, 6));
    selection->update(cells(1, 100'000), blue); // the same region: only a whole region's box takes a colour alone
    EXPECT_EQ(holder->findDescendant<SelectionBox>("SelectionBox")->Paint, red);

    selection->destroy();
    // An update after destroy must do nothing, not build boxes again.
    selection->update(cells(0, 2));
    EXPECT_EQ(holder->childCount(), 0);

    Terrain::of(*play.world->workspace)->destroy();
    EXPECT_FALSE(library.SelectTerrainRegion({}, {}, false));
}

TEST_F(QmrUtilityTest, ACellPassGoesLayerByLayerFromTheBottom)
{
    const auto terrain = Terrain::of(*play.world->workspace);
    terrain->set({0, 1, 0}, {.material = 1});
    terrain->set({1, 0, 0}, {.material = 1});
    const auto holder = Create<Folder>();
    library.SelectTerrainRegion(Region::between({0, 0, 0}, {8, 8, 4}), red, false, holder);
    // Cell {1, 0, 0} of the lower layer comes first with centre 6, then {0, 1, 0} with centre 2;
    // going by x first would turn that round.
    EXPECT_THAT(outlines(*holder), ElementsAre(6, 2));
}

TEST_F(QmrUtilityTest, AWholeRegionGetsOneColouredBox)
{
    fillTerrain();
    EXPECT_THAT([&] { library.SelectTerrainRegion(cells(0, 1), "red", true); },
                ThrowsMessage<Error>(StartsWith("color (second arg)")));

    const auto selection = library.SelectTerrainRegion(cells(0, 4), red, true);
    // The box spans the whole region from 0 to 20, centre 10, empty cells included.
    EXPECT_THAT(outlines(*play.world->workspace), ElementsAre(10));
    const auto box = play.world->workspace->findDescendant<SelectionBox>("SelectionBox");
    EXPECT_EQ(box->Paint, red);
    // No region means keep the present one and change only the colour.
    selection->update(std::nullopt, blue);
    EXPECT_EQ(box->Paint, blue);
}

TEST_F(QmrUtilityTest, MakeWedgeAnswersWhetherTheCellSlopes)
{
    fillTerrain();
    const auto terrain = Terrain::of(*play.world->workspace);
    EXPECT_TRUE(library.MakeWedge(0, 0, 0));
    // Cell 1 has filled neighbours on both sides and does not slope, but it still takes material
    // 5.
    EXPECT_FALSE(library.MakeWedge(1, 0, 0, 5));
    EXPECT_EQ(terrain->get({1, 0, 0}).material, 5);
    EXPECT_FALSE(library.MakeWedge(0, 5, 0));
    EXPECT_FALSE(terrain->isFilled({0, 5, 0}));
}

TEST_F(QmrUtilityTest, TheJsonWrappersWarnOnEveryCall)
{
    EXPECT_EQ(library.EncodeJSON(library.DecodeJSON("[1]")), "[1]");
    // Something other than a string logs a second message and gives nothing, while malformed text,
    // further down, throws.
    EXPECT_TRUE(library.DecodeJSON(5).isNothing());
    EXPECT_THAT(play.logLines(), ElementsAre(StartsWith("QmrUtility.DecodeJSON is deprecated, please use "),
                                             StartsWith("QmrUtility.EncodeJSON is deprecated, please use "),
                                             StartsWith("QmrUtility.DecodeJSON is deprecated"),
                                             "QmrUtil.DecodeJSON expects string argument!"));
    EXPECT_THROW(library.DecodeJSON("{"), Error);
}

TEST_F(QmrUtilityTest, HelpKnowsCreateByNameOnly)
{
    EXPECT_THAT(*library.Help(&QmrUtility::MakeWedge), StartsWith("Function MakeWedge."));
    EXPECT_THAT(*play.server.loadLibrary("QmrUtility").Help("Create"), StartsWith("Function Create."));
    EXPECT_FALSE(library.Help(Value(library.Create)));
    EXPECT_FALSE(library.Help("Help"));
}

} // namespace
} // namespace quelmar::test
