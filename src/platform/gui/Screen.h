// One client's screen: turns its GUI trees into the draw list and finds what lies under a point.
#pragma once

#include "platform/gui/DrawList.h"
#include "platform/gui/Gui.h"
#include "platform/gui/Rebuilt.h"
#include "platform/gui/Stage.h"

namespace quelmar {

// Pixels reserved at each edge of the window; the screen roots fill the rest.
struct Inset {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

class Screen {
public:
    // An object under a point. `bar` is set when the point is on a scrolling frame's bar.
    struct Hit {
        Ref<GuiObject> object;
        std::optional<Axis> bar;
    };

    Screen(Tasks& tasks, TextService& fonts, Camera& camera);
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    ~Screen();

    const Ref<CoreGui> coreGui;
    const Ref<PlayerGui> playerGui;

    // The whole window, inset included.
    Vec2 size() const;
    void resize(Vec2 size);
    void setInset(const Inset& inset);

    // The window pixel at which GUI positions start.
    Vec2 origin() const { return {inset.left, inset.top}; }

    // The rows at the window's bottom that the device's own keyboard covers while it shows, 0 while it does not. Set by
    // the engine. The roots end above it, as they do above the inset, so that nothing laid out in them lies beneath.
    void setKeyboardHeight(double height);
    // Those rows, in window pixels; empty while the keyboard does not show.
    Rect keyboardArea() const;

    Vec2 measureText(std::string_view text, Font font, int size, std::optional<double> wrapWidth = {},
                     ParagraphDirection direction = ParagraphDirection::LeftToRight) const;

    // Moves the tweens and the billboards on by one frame.
    void step();

    // Rebuilt only when something has changed.
    const DrawList& drawList();

    // The shown objects under a point in GUI pixels, from the top down to the first that takes input.
    std::vector<Hit> hitsAt(Vec2 point);

    // The object over which the gamepad selection is drawn.
    void highlight(const Ref<GuiObject>& object);

    std::uint64_t layoutCount() const { return link->layoutCount; }

    // While off, each refresh drops all that the refresh before worked out and does everything afresh, as the first
    // does: the standard against which what is kept is checked.
    void setKeepsWork(bool keeps) { keepsWork = keeps; }

    Stage stage;
    const Ref<StageLink> link;

private:
    // An object, or a scrolling frame's bars, at its place in the window.
    struct Placed {
        GuiObject* object = nullptr;
        Rect rect;
        Rect clip;
        int zIndex = 0;
        // In tree order, its subtree's entries are this many from here on, itself included, and so stay the same where
        // the subtree is taken over at another index; its draw items are these in the draw list (until it is painted,
        // those of the refresh before, if it was drawn then).
        std::uint32_t subtreeSize = 1;
        std::uint32_t itemsBegin = 0;
        std::uint32_t itemsEnd = 0;
        // Of one that is kept where its subtree has moved as a whole: one past the index of that move in `moves`;
        // else 0. Of a block, set on its head alone.
        std::uint32_t move = 0;
        // Of one placed where something turns (itself, or what it was placed in): one past the index of its `Turn` in
        // the refresh's `turns`; else 0. Few are, so the entries that a refresh copies are the smaller for it.
        std::uint32_t turn = 0;
        bool isBars = false;
        bool takesPointer = true;
        // Taken over unchanged from the refresh before, with its draw items.
        bool isKept = false;
        bool freesPointer = false;
        // Whether painting it left out nothing for lying outside the clip, and of that, whether its own items did.
        bool clipsNothing = true;
        bool ownClipsNothing = true;
        // Heads a subtree taken over from the refresh before whose entries share one z and hold nothing highlighted:
        // they follow one another in the order as in the tree, and their draw items are one run, painted at once. Set
        // only on the entry at which a subtree is taken over.
        bool headsBlock = false;
        // Every entry of its subtree shares its z.
        bool zIsUniform = true;
    };

    // What an entry's place was worked out from, besides the object and the entry's `clip` and `takesPointer`, and the
    // turn that it is drawn with. Of an entry with no `turn`, the corner is its rectangle's and the rest is 0.
    struct Turn {
        Vec2 corner;
        double rotation = 0;
        double outerRotation = 0;
        Vec2 outerShift;
    };

    // A subtree kept where it has moved as a whole: how far, and the clip from outside the subtree, which its draw
    // items keep while every clip from inside it moves with them, cut by that one where the subtree comes to cross it.
    struct Move {
        Vec2 by;
        Rect outerClip;
        bool crosses = false;
        // The subtree's root and its corner once moved, from which an entry of it that is painted afresh is placed
        // afresh first, as moving its rectangle may round it otherwise.
        const GuiObject* root = nullptr;
        Vec2 corner;
    };

    // How a subtree can be taken over moved: not at all, or lying wholly inside the clip from outside once moved, or
    // across its edge, or across it with a rectangle that then only touches its clip.
    enum class Fit { Not, Inside, Across, Touching };

    struct Surroundings;

    void fitRoots();
    void forgetWork();
    void refresh();
    void findDrawnRoots();
    void placeRoot(GuiRoot& root, bool takesPointer);
    void sortByZ(std::size_t first);
    bool orderByFewZ(std::size_t first);
    void placeChildren(const GuiNode& parent, Vec2 corner, const Surroundings& around);
    void place(GuiObject& object, Vec2 corner, const Surroundings& outer);
    bool sharesZ(std::size_t head) const;
    bool keep(GuiObject& object, const Placed& was, Vec2 corner, const Surroundings& outer);
    static Turn turnOf(const Placed& each, const std::vector<Turn>& turns);
    static double rotationOf(const Placed& each, const std::vector<Turn>& turns)
    {
        return each.turn == 0 ? 0 : turns[each.turn - 1].rotation;
    }
    double rotationOf(const Placed& each) const { return rotationOf(each, turns); }
    static bool wasPlacedIn(const Turn& was, const Placed& wasPlaced, Vec2 corner, const Surroundings& outer);
    static bool canMove(const Turn& was, const Placed& wasPlaced, const Surroundings& outer);
    Fit canMoveWithin(std::size_t head, Vec2 movedBy, const GuiObject& object, Vec2 corner,
                      const Rect& outerClip) const;
    static std::optional<std::pair<Rect, Rect>> placeAfresh(const GuiObject& root, Vec2 corner, const Rect& clip,
                                                            const GuiObject& object);
    void moveKept(std::size_t first, const Move& kept, bool isBlock, bool touches);
    void paintAll();
    std::size_t paintBlock(std::uint32_t first, bool freedPointer);
    void paint(Placed& each);
    void paintAfresh(Placed& each);
    bool copyItems(Placed& each);
    bool copyMovedItems(std::uint32_t begin, std::uint32_t end, const Move& move, bool* leftOut = nullptr);
    void flushCopies();
    void paintHighlight(const Placed& each);

    // The player's, then the core's.
    std::array<const GuiContainer*, 2> containers() const { return {playerGui.get(), coreGui.get()}; }

    Tasks& tasks;
    Camera& camera;
    Inset inset;
    double keyboard = 0;
    Ref<GuiObject> highlighted;
    bool repaintsAll = true;
    bool keepsWork = true;

    // What the last refresh placed and drew. The next builds it anew in place, taking over every subtree that has not
    // changed since (see `StageLink::round`) rather than working it out again.
    std::vector<Placed> entries;
    Rebuilt<Placed> placed{entries};  // in tree order, root by root
    std::vector<Turn> turns;          // of the entries that have one
    std::vector<Turn> turnsBefore;    // of the refresh before
    std::vector<std::uint32_t> order; // indices into `placed`, back to front
    DrawList list;
    Rebuilt<DrawItem> items{list.items};
    std::uint64_t round = 0;
    std::uint64_t roundBefore = 0;
    std::vector<Move> moves;                      // of the present refresh
    std::vector<std::uint64_t> sortKeys;          // kept between frames, so that ordering allocates nothing
    std::vector<GuiRoot*> drawnRoots;             // likewise, in drawing order
    // Draw items of the refresh before that are yet to be taken over in one go: consecutive kept entries draw
    // consecutive items. Equal while there are none.
    std::uint32_t copyFrom = 0;
    std::uint32_t copyTo = 0;
};

} // namespace quelmar
