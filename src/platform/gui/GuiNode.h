// Anything that has a place on screen: the roots and the GUI objects. Layout is worked out on demand.
#pragma once

#include "platform/gui/Geometry.h"
#include "platform/tree/Create.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

namespace quelmar {

class Billboard;
class GuiContainer;
class GuiObject;
class GuiRoot;
struct Stage;
struct StageLink;

// A line of the first-level cache, to which a GUI node aligns what a move reads. A class that holds a GUI object as a
// virtual base aligns itself to one too, so that its own part of an object lies as its alignment says.
inline constexpr std::size_t LINE_BYTES = 64;

class GuiNode : public Object {
    friend class Screen;

    static Vec2 positionOf(const Object& node);
    static Vec2 sizeOf(const Object& node);

public:
    ~GuiNode() override;

    // Right straight after any write. The origin is the screen's corner after the inset.
    Computed<Vec2, &positionOf> AbsolutePosition{this, "AbsolutePosition"};
    Computed<Vec2, &sizeOf> AbsoluteSize{this, "AbsoluteSize"};

    Rect bounds() const { return Rect::at(position(), size()); }

    // The children that are laid out in this node. Hold no iterator across a write.
    const std::vector<GuiNode*>& guiChildren() const { return laidOut; }

    // Null for a root.
    GuiObject* asGuiObject() const;
    // Null for a node of another kind. Told without a cast, as every frame asks it of the roots.
    GuiRoot* asRoot() const;
    Billboard* asBillboard() const;
    GuiContainer* asContainer() const;

    // What drawing and the extent need of one child besides its position, which its object holds: copied out so that
    // the first pass over many children touches only these lists.
    struct ChildPlace {
        GuiObject* object = nullptr; // null while the child is hidden, and for a child that is no GUI object
        bool isStale = true;
        Rect extent; // the child's own, relative to its corner
    };

    struct Reach {
        double top = 0;
        double bottom = 0;
    };

    // Below this, a double's step is about a ten-thousandth of a pixel, so sums of a few such lengths are off by far
    // less than a pixel.
    static constexpr double NEAR_LENGTH = 1e12;
    // Not a number is not near.
    static bool isNear(double length) { return std::abs(length) < NEAR_LENGTH; }

    // How far a child's extent reaches up and down from its corner, rounded outwards to single precision: half the
    // room of a reach, and never less than the extent.
    struct Span {
        float top = 0;
        float bottom = 0;

        static Span around(double top, double bottom);
    };

    // Each entry belongs to the child at the same index of `guiChildren()`.
    struct ChildPlaceList {
        std::vector<ChildPlace> entries;
        // How far each child reaches up and down, from the top of the content area: what a quick first pass needs to
        // leave out the children that lie above or below the clip. That is its span moved down by its offset, kept
        // apart so that a move writes the offset alone, and nothing else of the child's places.
        std::vector<Span> spans;   // everywhere where the extent is not near, nowhere while hidden
        std::vector<double> downs; // not a number where the child reaches everywhere wherever its extent lies

        // Either way of reaching everywhere comes to not a number or infinities, which no clip leaves out. As a sum
        // rounds no lower for a larger term, the reach holds the child's extent moved down by the offset.
        Reach reachAt(std::size_t index) const
        {
            return {downs[index] + spans[index].top, downs[index] + spans[index].bottom};
        }
    };

    // What a move of one of many children in turn reads of the child's node: its parent, its slot, and whether a move
    // of it is to be told the general way. A GUI object keeps a copy of it on the line of memory of its position's
    // value (see `GuiPosition`), so that such a move reads and writes that line of the object alone; the node writes
    // the copy whenever it changes one of these (see `moor`).
    struct Mooring {
        const GuiNode* parent = nullptr;
        std::uint32_t slot = 0;
        bool isHeard = false; // a handler may hear of its changes, or something in its subtree is watched
    };

    // What the moves of one parent's children in turn share: the parent, whose stamp and extent the first of them
    // saw to, and where its list of child places lies, which moves alone leave where it is.
    class MoveRun {
    public:
        // Begins afresh: what was done since the last move may have changed anything.
        void end() { parent = nullptr; }

    private:
        friend class GuiNode;

        const GuiNode* parent = nullptr;
        double* downs = nullptr;
        std::size_t count = 0;
    };

    // Up to date, for a node with many children; null for one with few, whose children are cheaper to read directly.
    // Hold no reference across a write.
    const ChildPlaceList* childPlaces() const;

    // Where the children are laid out, relative to this node's corner.
    virtual Rect contentArea() const { return {{}, size()}; }
    // The size of that area, which its children's sizes are shares of: exact, where the area's corners are not.
    virtual Vec2 contentSize() const { return contentArea().size(); }

protected:
    GuiNode();

    Vec2 size() const;
    Vec2 position() const;
    GuiNode* guiParent() const { return above; }
    Rect parentArea() const { return above ? above->contentArea() : Rect(); }
    Vec2 parentSize() const { return above ? above->contentSize() : Vec2(); }

    virtual Vec2 measure() const = 0;
    // Whether its size, worked out again in an area of that size, may come out otherwise.
    virtual bool mayResizeIn(Vec2) const { return true; }
    virtual Vec2 offsetInParent() const { return {}; }

    // Fires the change events of this node's computed properties.
    virtual void poll();

    void invalidateSize();
    void invalidateExtent();
    void invalidateParentExtent();
    void pollSubtree();
    // Whether `pollSubtree()` has anything to poll.
    bool isWatchedBelow() const { return watchedInSubtree > 0; }
    // Whether a handler was ever connected to `PropertyChanged`: told here, where a move reads it.
    bool mayHearChanges() const { return hearsChanges; }
    // Stamps this node and its ancestors as changed, so that the screen draws them afresh: this node's own drawing,
    // and of the ancestors what lies below them.
    void requestRedraw() const;
    void countLayout() const;

    Stage* stage() const;
    void joinStage(const Ref<StageLink>& newLink);
    virtual void onStageJoined() {}

    void onPropertyWritten(const PropertyBase& written) override;
    void afterPropertyWritten(const PropertyBase& written) override;
    void onReparented() override;
    void onWatched() override;
    void onConnected(const NamedEvent& event) override;

    enum class Kind : std::uint8_t { GuiObject, ScreenRoot, Billboard, Container };

    // Kept side by side on one line of memory with the size and the stamp below, so that drawing can pass over a
    // child that lies outside the clip at little cost, and placing reads one line of a node that it takes over. Set by
    // the class of each kind.
    alignas(LINE_BYTES) Kind kind = Kind::GuiObject;
    mutable bool extentIsValid = false;

private:
    // Here, beside the two flags above, so that all four flags and this index fill one word.
    mutable bool sizeIsValid = false; // when false, also false for every descendant
    bool isWatched = false;
    // Where the screen placed it last, in its list; the screen checks that the entry there is this node's.
    std::uint32_t placedAt = 0;

protected:
    mutable Rect cachedExtent;

private:
    mutable Vec2 cachedSize;
    // The stage round in which this node or a descendant last changed (see `StageLink::round`).
    mutable std::uint64_t changedIn = 0;

protected:
    // The size of the area that its size was last worked out in, for `mayResizeIn`.
    mutable Vec2 measuredIn;

    // Marks this node's entry in its parent's `childPlaces()` as out of date. Called whenever its position,
    // visibility or extent may have changed; a node whose extent is not valid has a stale entry.
    void invalidatePlace() const;
    // After a write of the node's position: asks for a redraw, gives this node's entry in its parent's `childPlaces()`
    // the reach that follows from the new position, which is all that a move changes of it, and forgets the parent's
    // extent. That is cheaper than marking the entry stale: the node is at hand now, and need not be fetched again
    // later.
    void onMoved(const Dim2& position) const;
    // As `onMoved`, for one of many objects moved in turn with nothing else done between the moves, as `run` has
    // them: what the moves of one parent's children share is seen to once. `moored` is this node's mooring.
    void onMovedInTurn(const Dim2& position, const Mooring& moored, MoveRun& run) const;
    // What this node's mooring is now.
    Mooring mooring() const { return {above, slot, hearsChanges || watchedInSubtree > 0}; }
    void forgetExtent() const;

private:
    // Copies the mooring of a GUI object to its position, after a change of it.
    void moor() const;
    void forgetSizes();
    bool forgetSize();
    void addWatched(int count);
    void collectWatched(std::vector<Ref<GuiNode>>& found);

    // The child places of a node with many children, worked out on demand. Entry `i` belongs to `laidOut[i]`.
    // A child's `slot` is its index, or else its entry and all after it are stale: removing a child makes the
    // entries after it stale, and refreshing an entry sets the slot right. So a child that marks the entry at its
    // slot marks its own or one that is stale already.
    struct ChildPlaces : ChildPlaceList {
        std::vector<std::uint32_t> stale; // the indices of the stale entries, each once

        void markStale(std::size_t index);
        void forget(std::size_t index);
    };

    // A child placed by a share of the height, or so far away that the corner's rounding could matter, reaches
    // everywhere.
    static double downOf(const Dim& down);
    void refreshPlace(std::size_t index) const;
    // Gives this node's entry in its parent's list of child places the offset down to which it has moved.
    void movePlace(const Dim2& position) const;
    void stampChanged() const;
    // As `requestRedraw`, for a change below this node that leaves its own drawing as it was.
    void requestRedrawBelow() const;
    // Whether a redraw is asked for and this node is stamped in the present round.
    bool isStampedForRedraw() const;

    Ref<StageLink> link;
    std::vector<GuiNode*> laidOut;
    // The round in which a change of size last measured it again at once (see `invalidateSize`).
    std::uint64_t resizedIn = 0;

    // What a move reads of a node (see `Mooring`), from the start of a line of memory. Three more follow, and then at
    // once a derived class's members: a GUI object's position, which it declares first, begins on this line, and its
    // value and the copy of the mooring fill the next. Nothing more fits here without pushing them across a line.
    alignas(LINE_BYTES) GuiNode* above = nullptr;
    mutable std::uint32_t slot = 0;
    int watchedInSubtree = 0;
    bool hearsChanges = false;
    // How many times a change of size measured it again at once in `resizedIn`.
    int resizes = 0;
    // The stage round in which what this node draws of itself last changed: its properties, its size or its stage.
    mutable std::uint64_t ownChangedIn = 0;
    mutable std::unique_ptr<ChildPlaces> places;
};

inline double GuiNode::downOf(const Dim& down)
{
    return down.Scale == 0 && isNear(down.Offset) ? down.Offset : std::numeric_limits<double>::quiet_NaN();
}

// A stale entry's offset is worked out afresh with the rest of it.
inline void GuiNode::movePlace(const Dim2& position) const
{
    if (ChildPlaces* list = above->places.get(); list && slot < list->downs.size())
        list->downs[slot] = downOf(position.Y);
}

inline void GuiNode::onMovedInTurn(const Dim2& position, const Mooring& moored, MoveRun& run) const
{
    if (!moored.parent || moored.parent != run.parent) {
        onMoved(Dim2(position)); // as in `GuiPosition::writeInTurn`, a copy made only here
        ChildPlaces* list = above ? above->places.get() : nullptr;
        run.parent = above;
        run.downs = list ? list->downs.data() : nullptr;
        run.count = list ? list->downs.size() : 0;
        return;
    }
    if (moored.slot < run.count) // the parent was stamped and its extent forgotten at the first of the moves
        run.downs[moored.slot] = downOf(position.Y);
}

} // namespace quelmar
