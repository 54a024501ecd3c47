#include "support/Play.h"

namespace quelmar::test {
namespace {

using testing::ElementsAre;

// The same reach of the child at that index in both lists, not a number for not a number.
bool reachAlike(const GuiNode::ChildPlaceList& one, const GuiNode::ChildPlaceList& other, std::size_t index)
{
    const auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    const GuiNode::Reach a = one.reachAt(index);
    const GuiNode::Reach b = other.reachAt(index);
    return same(one.downs[index], other.downs[index]) && same(a.top, b.top) && same(a.bottom, b.bottom);
}

class GuiTest : public testing::Test {
protected:
    // At size 10 a character is 4 pixels wide.
    Ref<TextLabel> label(const std::string& text, Body<TextLabel> body = {})
    {
        const auto made = Create<TextLabel>({
            prop::Text = text,
            prop::Font = Font::Sans,
            prop::FontSize = 10,
            prop::Size = {0, 40, 0, 100},
            prop::Parent = play.client.root,
        });
        return Set(made, body);
    }

    Play play{BARE};
    Screen& screen = play.client.screen;
};

TEST_F(GuiTest, LayoutIsRightAfterEveryWriteAndTellsItsListeners)
{
    const auto inner = Create<Frame>({prop::Position = {0.5, 0.5, 0, 0}, prop::Size = {0.5, -10, 1, 0}});
    const auto outer = Create<Frame>({prop::Visible = false, prop::Size = {0.5, 0, 1, 0}, inner});
    std::vector<Vec2> sizes;
    Connections listener;
    listener += inner->AbsoluteSize.onChange([&](Vec2 size) { sizes.push_back(size); });
    EXPECT_EQ(inner->AbsoluteSize, Vec2());

    outer->Parent = play.client.root;
    outer->Position = {0, 7, 0, 0};
    screen.setInset({.top = 20});
    screen.resize({400, 320});
    EXPECT_THAT(sizes, ElementsAre(Vec2{310, 720}, Vec2{310, 700}, Vec2{90, 300}));
    EXPECT_EQ(inner->AbsolutePosition, Vec2(107.5, 0));

    // A move that nobody listens to still tells whoever watches a place below it.
    std::vector<Vec2> positions;
    listener += inner->AbsolutePosition.onChange([&](Vec2 position) { positions.push_back(position); });
    outer->Position = {0, 17, 0, 0};
    EXPECT_THAT(positions, ElementsAre(Vec2{117.5, 0}));

    // A move of an object with nothing watched below tells its own listeners; a write of the same place, nobody.
    const auto lone = Create<Frame>({prop::Parent = play.client.root});
    std::vector<std::string> heard;
    listener += lone->PropertyChanged.connect([&](std::string_view name) { heard.emplace_back(name); });
    lone->Position = {0, 27, 0, 0};
    listener += lone->Position.onChange([&] { heard.emplace_back("own"); });
    lone->Position = {0, 37, 0, 0};
    lone->Position = {0, 37, 0, 0};
    EXPECT_THAT(heard, ElementsAre("Position", "own", "Position"));
}

TEST_F(GuiTest, AnUnchangedFrameDoesNoLayoutAndKeepsItsDrawList)
{
    const auto text = label("steady");
    const auto revision = screen.drawList().revision;
    const auto layouts = screen.layoutCount();

    text->Text = "steady";
    play.step(3);
    EXPECT_EQ(screen.drawList().revision, revision);
    EXPECT_EQ(screen.layoutCount(), layouts);

    text->Text = "changed";
    EXPECT_THAT(play.drawnTexts(), ElementsAre("changed"));
}

TEST_F(GuiTest, WrapsAtBlanksAndInsideLongWordsAndKeepsLeadingBlanks)
{
    const auto text = label("   one two three\nabcdefghijk\xFF", {prop::TextWrapped = true});
    EXPECT_THAT(play.drawnTexts(), ElementsAre("   one two", "three", "abcdefghij", "k\xFF"));
    EXPECT_EQ(text->TextBounds, Vec2(40, 40));
    EXPECT_TRUE(text->TextFits);

    text->Size = {0, 40, 0, 20};
    EXPECT_THAT(play.drawnTexts(), ElementsAre("   one two", "three"));
    EXPECT_FALSE(text->TextFits);
}

TEST_F(GuiTest, TextSizesFollowTheFontTheRoomAndTheEngine)
{
    EXPECT_EQ(label("ab", {prop::Font = Font::Legacy})->TextBounds, Vec2(12, 15));
    EXPECT_EQ(label("ab", {prop::Size = {0, 400, 0, 30}, prop::TextScaled = true})->TextBounds, Vec2(24, 30));

    play.fonts.refused = "rude";
    EXPECT_EQ(label("", {prop::Text = "a rude word"})->Text, "Label");

    play.run([] { EXPECT_EQ(Create<TextLabel>({prop::Text = "unparented"})->TextBounds, Vec2(48, 12)); });
}

TEST_F(GuiTest, ZOrderIsGlobalAndOnlyClippingHidesWhatLiesOutsideItsParent)
{
    const auto offScreen = label("parent", {prop::Position = {0, -500, 0, 0}});
    const auto child = label("child", {prop::ZIndex = 2, prop::Parent = offScreen});
    label("later");
    EXPECT_THAT(play.drawnTexts(), ElementsAre("later"));

    child->Position = {0, 600, 0, 0};
    EXPECT_THAT(play.drawnTexts(), ElementsAre("later", "child"));
    child->ZIndex = 1;
    EXPECT_THAT(play.drawnTexts(), ElementsAre("child", "later"));
    offScreen->Clips = true;
    EXPECT_THAT(play.drawnTexts(), ElementsAre("later"));
}

// Few distinct z values and more than a handful are drawn in the same order: by z, and at equal z in tree order.
TEST_F(GuiTest, EqualZIndicesKeepTreeOrderHoweverManyZIndicesThereAre)
{
    struct Case {
        std::vector<int> zIndices; // of the labels "a", "b", ...
        std::vector<std::string> drawn;
    };
    const std::vector<Case> cases{
        {{3, 1, 2, 1, 3, -4}, {"f", "b", "d", "c", "a", "e"}},
        {{5, 9, 1, 8, 2, 7, 3, 6, 4, 1}, {"c", "j", "e", "g", "i", "a", "h", "f", "d", "b"}},
    };
    for (const Case& each : cases) {
        std::vector<Ref<TextLabel>> labels;
        for (std::size_t index = 0; index < each.zIndices.size(); ++index)
            labels.push_back(
                label(std::string(1, static_cast<char>('a' + index)), {prop::ZIndex = each.zIndices[index]}));
        EXPECT_EQ(play.drawnTexts(), each.drawn);
        for (const auto& made : labels)
            made->Parent = nullptr;
    }
}

// A clipping list of many rows, 20 pixels apart, of which the first five are in view.
TEST_F(GuiTest, AListOfManyRowsDrawsWhatComesIntoViewAndNothingElse)
{
    constexpr int ROWS = 60;
    const auto list = label("", {prop::Size = {0, 100, 0, 100}, prop::Clips = true});
    std::vector<Ref<TextLabel>> rows;
    for (int index = 0; index < ROWS; ++index) {
        rows.push_back(label("row" + std::to_string(index), {prop::Position = {0, 0, 0, 20.0 * index},
                                                             prop::Size = {1, 0, 0, 20}, prop::Parent = list}));
    }
    EXPECT_THAT(play.drawnTexts(), ElementsAre("row0", "row1", "row2", "row3", "row4"));

    rows[50]->Position = {0, 0, 0, 45};
    rows[1]->Visible = false;
    rows[2]->Position = {0, 0, 0, 300};
    rows[40]->Position = {0, 0, 0, -200};
    rows[45]->Position = {0, 0, 2, -150}; // in view by the share of the height, though not by the offset alone
    EXPECT_THAT(play.drawnTexts(), ElementsAre("row0", "row3", "row4", "row45", "row50"));

    // A row outside that holds a label inside, and a row whose size reaches in.
    label("inner", {prop::Position = {0, 0, 0, -540}, prop::Size = {1, 0, 0, 20}, prop::Parent = rows[30]});
    rows[40]->Size = {1, 0, 0, 440};
    rows[1]->Visible = true;
    EXPECT_THAT(play.drawnTexts(), ElementsAre("row0", "row1", "row3", "row4", "inner", "row40", "row45", "row50"));

    // Rows placed by the list's height move when it does.
    rows[40]->Size = {1, 0, 0, 20};
    rows[59]->Position = {0, 0, 1, -20};
    rows[4]->Text = "four";
    list->Size = {0, 100, 0, 500};
    rows[3]->Parent = nullptr;
    rows.back()->Parent = list;
    EXPECT_THAT(play.drawnTexts(),
                ElementsAre("row0", "row1", "row2", "four", "row5", "row6", "row7", "row8", "row9", "row10", "row11",
                            "row12", "row13", "row14", "row15", "row16", "row17", "row18", "row19", "row20", "row21",
                            "row22", "row23", "row24", "inner", "row50", "row59"));

    // A row moved while hidden, and rows moved right after one before them has gone, show where they now are.
    rows[5]->Visible = false;
    rows[5]->Position = {0, 0, 0, 470};
    rows[5]->Visible = true;
    rows[0]->Parent = nullptr;
    rows[1]->Position = {0, 0, 0, 900};
    rows[24]->Position = {0, 0, 0, -100};
    rows[6]->Position = {0, 0, 0, 490};
    EXPECT_THAT(play.drawnTexts(),
                ElementsAre("row2", "four", "row5", "row6", "row7", "row8", "row9", "row10", "row11", "row12", "row13",
                            "row14", "row15", "row16", "row17", "row18", "row19", "row20", "row21", "row22", "row23",
                            "inner", "row50", "row59"));
}

// Of many rows, those that only just reach into the clip are drawn, and so is one that a far-off parent brings back.
TEST_F(GuiTest, AmongManyRowsThoseThatJustReachInOrComeBackFromFarAwayAreDrawn)
{
    constexpr int ROWS = 40;
    constexpr double FAR = 1e17; // where lengths are rounded to 16 pixels
    const auto list = label("", {prop::Size = {0, 100, 0, 100}, prop::Clips = true});
    const auto distant = label("", {prop::Position = {0, 0, 0, -FAR}, prop::Size = {0, 100, 0, 100}});
    // So tall that the nearest single-precision length to its height is 10 pixels shorter: its foot, 5 pixels into
    // the view, holds its text.
    constexpr double TALL = 5e8 + 10;
    for (int index = 0; index < ROWS; ++index) {
        const double top = index == 0 ? 99.99 : index == 1 ? -9.99 : index == 2 ? 5 - TALL : 500 + index;
        label("near" + std::to_string(index), {prop::Position = {0, 0, 0, top},
                                               prop::Size = {1, 0, 0, index == 2 ? TALL : 10}, prop::BorderWidth = 0,
                                               prop::TextAlignY = AlignY::Bottom, prop::Parent = list});
        label("far" + std::to_string(index), {prop::Position = {0, 200, 0, index == 0 ? FAR + 40 : 0},
                                              prop::Size = {0, 20, 0, 20}, prop::Parent = distant});
    }
    EXPECT_THAT(play.drawnTexts(), ElementsAre("near0", "near1", "near2", "far0"));
}

// What a list keeps of its rows across their moves is what it works out afresh of rows placed there from the start:
// rows moved near, down by a share of the height, far off and to no number, rows that hold a far-off child, a row
// moved while hidden, and one moved after its extent changed.
TEST_F(GuiTest, TheRowPlacesThatAListKeepsAcrossMovesAreThoseWorkedOutAfresh)
{
    constexpr int ROWS = 40;
    constexpr double FAR = 1e17;
    const auto endPosition = [&](int index) -> Dim2 {
        switch (index % 5) {
        case 0: return {0, 3, 0, 500.0 - 7 * index};
        case 1: return {0, 0, 0.5, 10.0 * index};
        case 2: return {0, 0, 0, FAR};
        case 3: return {0, 0, 0, std::nan("")};
        default: return {0, 0, 0, -3.5 * index};
        }
    };
    const auto makeList = [&](bool atTheEnd) {
        const auto list = label("", {prop::Size = {0, 100, 0, 100}, prop::Clips = true});
        for (int index = 0; index < ROWS; ++index) {
            const auto row = label("", {prop::Position = atTheEnd ? endPosition(index) : Dim2{0, 0, 0, 20.0 * index},
                                        prop::Size = {1, 0, 0, 20}, prop::Visible = index != 9, prop::Parent = list});
            if (index % 4 == 0)
                label("", {prop::Position = {0, 0, 0, index % 8 == 0 ? FAR : -FAR}, prop::Parent = row});
        }
        return list;
    };
    for (const bool inTurn : {false, true}) { // one write after another, or all of them by `moveInTurn`
        SCOPED_TRACE(inTurn);
        const auto moved = makeList(false);
        const auto fresh = makeList(true);
        ASSERT_NE(moved->childPlaces(), nullptr);
        play.drawnTexts();

        const auto& rows = moved->guiChildren();
        const auto row = [&](std::size_t index) -> GuiObject& { return *rows[index]->asGuiObject(); };
        row(11).Size = {1, 0, 0, 40};
        if (inTurn) {
            GuiObject::moveInTurn(ROWS, row, [&](std::size_t index) { return endPosition(static_cast<int>(index)); });
        } else {
            for (std::size_t index = 0; index < ROWS; ++index)
                row(index).Position = endPosition(static_cast<int>(index));
        }
        row(9).Position = {0, 0, 0, 1};
        row(9).Position = endPosition(9);
        fresh->guiChildren()[11]->asGuiObject()->Size = {1, 0, 0, 40};

        const auto* kept = moved->childPlaces();
        const auto* afresh = fresh->childPlaces();
        for (std::size_t index = 0; index < ROWS; ++index) {
            SCOPED_TRACE(index);
            const auto& [keptEntry, freshEntry] = std::tie(kept->entries[index], afresh->entries[index]);
            EXPECT_EQ(keptEntry.object != nullptr, freshEntry.object != nullptr);
            EXPECT_EQ(keptEntry.extent, freshEntry.extent);
            EXPECT_TRUE(reachAlike(*kept, *afresh, index));
        }
        moved->destroy();
        fresh->destroy();
    }
}

// Rows moved all at once end as rows written one after another, though a row's listener, told in the middle, moves
// a row that is yet to move, hides one, takes one out to another list, reads where its neighbours are and has the
// screen drawn.
TEST_F(GuiTest, RowsMovedInTurnEndAsRowsWrittenOneAfterAnother)
{
    constexpr std::size_t ROWS = 40;
    constexpr double PITCH = 20;
    struct List {
        Ref<TextLabel> frame;
        Ref<TextLabel> other;
        std::vector<Ref<TextLabel>> rows;
        std::vector<double> seen;
        Connections listener;
    };
    const auto makeList = [&](double left) {
        auto list = std::make_unique<List>();
        list->frame = label("", {prop::Position = {0, left, 0, 0}, prop::Size = {0, 100, 0, 200}, prop::Clips = true});
        list->other = label("", {prop::Position = {0, left, 0, 300}, prop::Size = {0, 100, 0, 60}});
        for (std::size_t index = 0; index < ROWS; ++index) {
            list->rows.push_back(
                label("row" + std::to_string(index), {prop::Position = {0, 0, 0, PITCH * static_cast<double>(index)},
                                                      prop::Size = {1, 0, 0, PITCH}, prop::Parent = list->frame}));
        }
        List& rows = *list;
        rows.listener += rows.rows[4]->Position.onChange([&rows, this] {
            rows.seen.push_back(rows.rows[3]->Position->Y.Offset);
            rows.seen.push_back(rows.rows[5]->Position->Y.Offset);
            rows.rows[6]->Position = {0, 0, 0, 555};
            rows.rows[7]->Visible = false;
            rows.rows.back()->Parent = rows.other; // the last to move, so none after it moves in the list again
            rows.seen.push_back(rows.rows.back()->AbsolutePosition->Y);
            screen.hitsAt({1, 1}); // which draws the screen as it is now
            // As many rows again, far below: the list's places are then kept elsewhere.
            for (std::size_t added = 0; added < rows.rows.size(); ++added)
                label("", {prop::Position = {0, 0, 0, 1000}, prop::Size = {0, 10, 0, 10}, prop::Parent = rows.frame});
        });
        return list;
    };
    const auto one = makeList(0);
    const auto other = makeList(150);
    ASSERT_NE(one->frame->childPlaces(), nullptr);
    play.drawnTexts();

    // Each row one down, the last to the top.
    const auto newPosition = [&](std::size_t index) -> Dim2 {
        return {0, 0, 0, PITCH * static_cast<double>((index + 1) % ROWS)};
    };
    for (std::size_t index = 0; index < ROWS; ++index)
        other->rows[index]->Position = newPosition(index);
    GuiObject::moveInTurn(
        ROWS, [&](std::size_t index) -> GuiObject& { return *one->rows[index]; }, newPosition);

    EXPECT_EQ(one->seen, other->seen);
    const auto* moved = one->frame->childPlaces();
    const auto* written = other->frame->childPlaces();
    ASSERT_EQ(moved->entries.size(), written->entries.size());
    for (std::size_t index = 0; index < moved->entries.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(one->frame->guiChildren()[index]->Name.get(), other->frame->guiChildren()[index]->Name.get());
        EXPECT_EQ(moved->entries[index].object != nullptr, written->entries[index].object != nullptr);
        EXPECT_TRUE(reachAlike(*moved, *written, index));
    }
    // What is drawn of the two lists, which stand side by side, differs only by that.
    std::vector<std::pair<std::string, Rect>> drawn[2];
    for (const DrawItem& item : screen.drawList().items) {
        if (const auto* run = std::get_if<TextRun>(&item.shape)) {
            const bool second = item.rect.Min.X >= 150;
            drawn[second].emplace_back(run->text, item.rect.moved({second ? -150.0 : 0.0, 0}));
        }
    }
    EXPECT_FALSE(drawn[0].empty());
    EXPECT_EQ(drawn[0], drawn[1]);
}

// Rows moved in turn take a quicker way where nobody hears of a move, which an object learns of as its handlers
// connect.
TEST_F(GuiTest, RowsMovedInTurnTellWhoeverListensToAnyOfThemHoweverTheyConnected)
{
    constexpr std::size_t ROWS = 40;
    const auto list = label("", {prop::Size = {0, 100, 0, 200}, prop::Clips = true});
    std::vector<Ref<TextLabel>> rows;
    for (std::size_t index = 0; index < ROWS; ++index)
        rows.push_back(label("", {prop::Size = {0, 10, 0, 10}, prop::Parent = list}));
    std::vector<std::string> heard;
    Connections listener;
    listener += rows[3]->PropertyChanged.connect(
        [&](std::string_view name) { heard.push_back("connected " + std::string(name)); });
    listener += rows[9]->event("PropertyChanged").connectFunction([&](const List& arguments) {
        heard.push_back("by name " + arguments.at(0).text().value_or(""));
        return Value();
    });
    play.run([&] { heard.push_back("waited " + std::string(rows[27]->PropertyChanged.wait())); });
    // A watch below a row, and one below a row that joins the list from another, with the watch already on it.
    const auto watch = [&](const Ref<GuiObject>& parent, std::string name) {
        const auto child = label("", {prop::Size = {0, 5, 0, 5}, prop::Parent = parent});
        listener += child->AbsolutePosition.onChange([&heard, name] { heard.push_back(name); });
    };
    watch(rows[12], "watched below");
    const auto elsewhere = label("", {prop::Position = {0, 300, 0, 0}, prop::Size = {0, 10, 0, 10}});
    watch(elsewhere, "watched below, joined");
    elsewhere->Parent = list;
    rows.push_back(elsewhere);
    play.step();
    heard.clear();

    GuiObject::moveInTurn(
        rows.size(), [&](std::size_t index) -> GuiObject& { return *rows[index]; },
        [](std::size_t index) { return Dim2{0, 0, 0, 10 * static_cast<double>(index)}; });
    play.step();
    EXPECT_THAT(heard, testing::UnorderedElementsAre("connected Position", "by name Position", "waited Position",
                                                     "watched below", "watched below, joined"));
}

// What is drawn again is drawn where it now is, whether the change was its own, an ancestor's or its new parent's.
TEST_F(GuiTest, ARedrawnScreenShowsEveryChangeInsideWhatItKeeps)
{
    const auto textRects = [&] {
        std::vector<std::pair<std::string, Rect>> found;
        for (const DrawItem& item : screen.drawList().items) {
            if (const auto* run = std::get_if<TextRun>(&item.shape))
                found.emplace_back(run->text, item.rect);
        }
        return found;
    };
    const auto outer = label("", {prop::Size = {0, 200, 0, 100}});
    const auto middle = label("", {prop::Size = {0.5, 0, 1, 0}, prop::Parent = outer});
    const auto inner = label("inner", {prop::Size = {1, 0, 1, 0}, prop::Parent = middle});
    const auto other = label("other", {prop::Position = {0, 300, 0, 0}, prop::Size = {0, 40, 0, 20}});
    const auto below = label("", {prop::Position = {0, 0, 0, 150}, prop::Size = {0, 40, 0, 20}});
    ASSERT_THAT(textRects(), ElementsAre(std::pair{"inner", Rect{{40, 45}, {60, 55}}},
                                         std::pair{"other", Rect{{310, 5}, {330, 15}}}));

    outer->Size = {0, 400, 0, 200};
    EXPECT_THAT(textRects(), ElementsAre(std::pair{"inner", Rect{{90, 95}, {110, 105}}},
                                         std::pair{"other", Rect{{310, 5}, {330, 15}}}));
    other->Parent = below;
    EXPECT_THAT(textRects(), ElementsAre(std::pair{"inner", Rect{{90, 95}, {110, 105}}},
                                         std::pair{"other", Rect{{310, 155}, {330, 165}}}));
    middle->Visible = false;
    other->Text = "moved";
    EXPECT_THAT(textRects(), ElementsAre(std::pair{"moved", Rect{{310, 155}, {330, 165}}}));
}

TEST_F(GuiTest, TheHighlightLeavesTheObjectThatLostIt)
{
    const auto highlights = [&] {
        std::vector<Vec2> corners;
        for (const DrawItem& item : screen.drawList().items) {
            const auto* picture = std::get_if<Picture>(&item.shape);
            if (picture && picture->address.ends_with("Selection.png"))
                corners.push_back(item.rect.Min);
        }
        return corners;
    };
    const auto first = label("", {prop::Size = {0, 40, 0, 20}});
    const auto second = label("", {prop::Position = {0, 100, 0, 0}, prop::Size = {0, 40, 0, 20}});
    screen.highlight(first);
    EXPECT_THAT(highlights(), ElementsAre(Vec2{-3, -3}));
    screen.highlight(second);
    EXPECT_THAT(highlights(), ElementsAre(Vec2{97, -3}));
    screen.highlight(nullptr);
    EXPECT_TRUE(highlights().empty());
}

TEST_F(GuiTest, AChildTurnsWithItsParent)
{
    const auto parent = label("", {prop::Position = {0, 100, 0, 100}, prop::Size = {0, 100, 0, 100}});
    const auto corner = label("", {prop::Size = {0, 10, 0, 10}, prop::Active = true, prop::Parent = parent});
    parent->Rotation = 90;
    EXPECT_EQ(screen.hitsAt({195, 105}).front().object, corner);
    EXPECT_EQ(screen.hitsAt({105, 105}).front().object, parent);
}

TEST_F(GuiTest, ATweenIsRefusedOrReplacesTheOneThatRuns)
{
    const auto moved = label("");
    std::vector<std::string> done;
    const auto slide = [&](double x, IfRunning ifRunning, const std::string& name) {
        return moved->tweenPosition({0, x, 0, 0}, {Curve::Linear, Ease::In, 1, ifRunning},
                                    [&, name] { done.push_back(name); });
    };

    slide(100, IfRunning::Refuse, "first");
    play.wait(0.5);
    EXPECT_FALSE(slide(0, IfRunning::Refuse, "refused"));
    EXPECT_TRUE(moved->tweenSize({}, {.ifRunning = IfRunning::Refuse}));
    slide(250, IfRunning::Replace, "second");
    play.wait(0.5);
    EXPECT_NEAR(moved->Position->X.Offset, 150, 0.01);
    play.wait(0.5);
    EXPECT_EQ(moved->Position->X.Offset, 250);
    EXPECT_THAT(done, ElementsAre("second"));
}

TEST_F(GuiTest, AnInstantTweenCompletesLaterAndADestroyedObjectsNever)
{
    const auto moved = label("");
    int completions = 0;
    moved->tweenSize(FULL_SIZE, AT_ONCE, [&] { ++completions; });
    EXPECT_EQ(moved->Size, FULL_SIZE);
    EXPECT_EQ(completions, 0);

    moved->tweenPosition(FULL_SIZE, {.duration = 0.1}, [&] { ++completions; });
    moved->destroy();
    play.wait(0.2);
    EXPECT_EQ(completions, 1);
}

TEST_F(GuiTest, ABillboardFollowsItsPartAndGoesBehindTheCamera)
{
    const auto part =
        Create<Part>({prop::Placement = {play.client.camera->Focus}, prop::Parent = play.world->workspace});
    const auto text = label("above", {prop::Size = FULL_SIZE});
    Create<Billboard>({prop::Adornee = part, prop::Size = {0, 80, 0, 20}, prop::Parent = screen.coreGui, text});
    play.step();
    EXPECT_LT((text->bounds().center() - Vec2{640, 360}).length(), 0.01);

    part->Placement = Pose{{0, 0, 500}};
    play.step();
    EXPECT_TRUE(play.drawnTexts().empty());
}

} // namespace
} // namespace quelmar::test
