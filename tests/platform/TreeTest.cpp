/*
 * Builds small trees of objects by hand, changes them, and checks the events, values and children
 * that result. Handlers are connected once a tree stands and before the change under test, because
 * they write what they see into a local variable or fail the test. No state passes from one test
 * to the next.
 */
#include "support/Play.h"

namespace quelmar::test {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

Ref<Folder> folder(const std::string& name, Body<Folder> body = {})
{
    return Set(Create<Folder>({prop::Name = name}), body);
}

TEST(Objects, AMoveAnnouncesItselfInOrder)
{
    const auto leaf = folder("leaf");
    const auto branch = folder("branch", {leaf});
    const auto from = folder("from", {branch});
    const auto to = folder("to");
    Trace trace;
    // The text is captured by value because the returned handler outlives this call. The parent is
    // read while the event runs, which shows on which side of the move each event falls.
    const auto note = [&](const std::string& what) {
        return [&, what](const Ref<Object>& object) {
            trace.push_back(what + " " + object->Name.get() + " in " + object->Parent->Name.get());
        };
    };
    from->DescendantRemoving.connect(note("removing"));
    from->ChildRemoved.connect(note("removed"));
    to->ChildAdded.connect(note("added"));
    leaf->AncestryChanged.connect([&](const Ref<Object>& moved, const Ref<Object>&) { note("ancestor")(moved); });

    branch->Parent = to;
    // DescendantRemoving runs from the top down while the old parent still holds. ChildRemoved
    // already sees the new parent, hence "removed branch in to".
    EXPECT_THAT(trace, ElementsAre("removing branch in from", "removing leaf in branch", "removed branch in to",
                                   "added branch in to", "ancestor branch in to"));
    EXPECT_THROW(branch->Parent = leaf, Error);
}

TEST(Objects, ADestroyedObjectStaysReadableSilentAndOutOfTheTree)
{
    const auto value = Create<IntValue>({prop::Value = 1});
    const auto holder = folder("holder", {value});
    const auto root = folder("root", {holder});
    std::size_t childrenAtRemoval = 0;
    // Counted inside the handler: the holder must still have its child when root hears of the
    // removal, and a second announcement would overwrite the count.
    root->ChildRemoved.connect([&](const Ref<Object>& child) { childrenAtRemoval = child->childCount(); });
    value->Changed.connect([] { ADD_FAILURE() << "still connected"; });

    holder->destroy();
    holder->destroy();
    value->Value = 2;
    value->Parent = root;
    EXPECT_EQ(childrenAtRemoval, 1);
    EXPECT_EQ(value->Value, 2);
    EXPECT_EQ(root->childCount(), 0);
}

TEST(Objects, ACloneHasThePropertiesAndChildrenButNoConnections)
{
    // Both children are called twin, so finding the Folder in the copy shows that their order is
    // kept.
    const auto original = Create<TextButton>({prop::Text = "Go", folder("twin"), Create<Frame>({prop::Name = "twin"})});
    original->Clicked.connect([] {});

    const auto copy = clone(original);
    EXPECT_EQ(copy->Text, "Go");
    EXPECT_EQ(copy->childCount(), 2);
    EXPECT_EQ(copy->findChild("twin")->className(), "Folder");
    EXPECT_NE(copy->findChild("twin"), original->findChild("twin"));
    EXPECT_FALSE(copy->Clicked.hasHandlers());
}

TEST(Objects, LookUpByNameChecksTheNameAndTheKind)
{
    const auto frame = createObject("Frame");
    frame->property("Size").write(FULL_SIZE);
    EXPECT_EQ(as<Frame>(frame)->Size, FULL_SIZE);

    EXPECT_THROW(frame->property("Size").write("large"), Error);
    EXPECT_THROW(frame->property("ZIndex").write(1e20), Error);
    EXPECT_THROW(frame->property("AbsoluteSize").write(Vec2()), Error);
    EXPECT_THROW(frame->property("Text"), Error);
    EXPECT_THROW(createObject("World"), Error);
}

TEST(ValueObjects, AWriteFromTheChangeEventLandsAtOnceAndIsAnnouncedAfterTheRound)
{
    const auto number = Create<IntValue>();
    Trace trace;
    number->Changed.connect([&](std::int64_t) { number->Value = std::min<std::int64_t>(number->Value, 10); });
    number->Changed.connect([&](std::int64_t announced) {
        trace.push_back(std::to_string(announced) + " while " + std::to_string(number->Value));
    });

    // Writing 99 runs the first handler, which lowers the value to 10 at once, while the second is
    // still told 99. A second round then announces 10, and the later write of 10 changes nothing.
    number->Value = 99;
    number->Value = 10;
    EXPECT_THAT(trace, ElementsAre("99 while 10", "10 while 10"));
}

} // namespace
} // namespace quelmar::test
