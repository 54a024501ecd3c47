// The base of everything that is drawn and can be pointed at.
#pragma once

#include "platform/gui/GuiNode.h"
#include "platform/gui/Motion.h"
#include "platform/input/Input.h"

namespace quelmar {

class Canvas;

// A ready-made look that takes the place of the background and the border, and may inset the children.
enum class Skin {
    None,
    RoundedDialog,
    Square,
    ChatBlue,
    ChatGreen,
    ChatRed,
    StandardButton,
    DefaultButton,
    DropDownButton,
};

inline constexpr Color DEFAULT_INK = Color::rgb(30, 36, 48);

// A GUI object's position. A write that nobody is told of, as most are, goes straight to the object's bookkeeping
// rather than the general way of telling an owner: a list may move hundreds of rows in a frame. Written through a
// `Property<Dim2>&`, it takes the general way, with the same outcome.
class GuiPosition final : public Property<Dim2> {
public:
    using Property::Property;

    GuiPosition& operator=(const Dim2& position);
    GuiPosition& operator=(GuiPosition& other) { return *this = other.get(); }

private:
    friend class GuiNode;
    friend class GuiObject;

    // False where somebody was told of the write. `object` is the owner, at hand to the caller: read through the
    // property, every read of the object would wait for that one. `run` is as `GuiNode::onMovedInTurn` has it.
    bool writeInTurn(GuiObject& object, const Dim2& position, GuiNode::MoveRun& run);
    void writeAndTell(const Dim2& position); // the general way

    // The owner's, on one line of memory with the change handlers and the value.
    GuiNode::Mooring mooring;
};

class GuiObject : public GuiNode {
    friend class GuiPosition;

public:
    GuiPosition Position{this, "Position"}; // first, next to what its node reads of a move
    Property<bool> Visible{this, "Visible", true};
    Property<Dim2> Size{this, "Size"};
    Property<double> Rotation{this, "Rotation"}; // degrees clockwise about the centre
    Property<int> ZIndex{this, "ZIndex", 1};     // global within the root
    Property<bool> Clips{this, "Clips"};
    Property<Color> BackgroundColor{this, "BackgroundColor", Color::grey(0.65)};
    Property<double> BackgroundTransparency{this, "BackgroundTransparency"};
    Property<Color> BorderColor{this, "BorderColor", DEFAULT_INK};
    Property<double> BorderWidth{this, "BorderWidth", 1}; // as transparent as the background
    Property<quelmar::Skin> Skin{this, "Skin"};
    Property<bool> Active{this, "Active"}; // takes the pointer input that falls on it
    Property<bool> Draggable{this, "Draggable"};

    Property<bool> Selectable{this, "Selectable"};
    Property<Ref<GuiObject>> SelectionImage{this, "SelectionImage"}; // drawn over it in place of the highlight
    Link<GuiObject> NeighborUp{this, "NeighborUp"};
    Link<GuiObject> NeighborDown{this, "NeighborDown"};
    Link<GuiObject> NeighborLeft{this, "NeighborLeft"};
    Link<GuiObject> NeighborRight{this, "NeighborRight"};

    // Presses and touches, and the mouse coming (began), moving (changed) and going (ended).
    ObjectEvent<Input> InputBegan{this, "InputBegan"};
    ObjectEvent<Input> InputChanged{this, "InputChanged"};
    ObjectEvent<Input> InputEnded{this, "InputEnded"};
    ObjectEvent<> PointerEntered{this, "PointerEntered"};
    ObjectEvent<> PointerLeft{this, "PointerLeft"};
    ObjectEvent<Vec2> PointerMoved{this, "PointerMoved"};
    ObjectEvent<double> WheelTurned{this, "WheelTurned"}; // notches, forward positive
    ObjectEvent<Dim2> DragBegan{this, "DragBegan"};       // the object's position
    ObjectEvent<Vec2> DragEnded{this, "DragEnded"};       // the pointer
    ObjectEvent<> SelectionGained{this, "SelectionGained"};
    ObjectEvent<> SelectionLost{this, "SelectionLost"};

    // False when a running tween refused the new one. A replaced tween never completes.
    bool tweenPosition(const Dim2& position, const Motion& motion, Job onDone = {});
    bool tweenSize(const Dim2& size, const Motion& motion, Job onDone = {});
    bool tweenSizeAndPosition(const Dim2& size, const Dim2& position, const Motion& motion, Job onDone = {});

    // Writes the positions of many objects in turn, as a list that is sorted again does: the same as writing
    // `objectAt(i).Position = positionAt(i)` for each `i` below `count` in turn, but what the moves of one parent's
    // children share is done once, as long as nobody is told of them. The two callbacks change nothing.
    template <class ObjectAt, class PositionAt>
    static void moveInTurn(std::size_t count, ObjectAt objectAt, PositionAt positionAt);

    // Whether it and all its ancestors are visible, under an enabled root that is on screen.
    bool isShown() const;

    Rect contentArea() const override;

    // What it and its visible descendants cover, relative to its corner; lets drawing skip whole subtrees.
    const Rect& extent() const { return extentIsValid ? cachedExtent : workOutExtent(); }

    virtual void paint(Canvas& canvas) const;
    virtual bool freesPointer() const { return false; }
    // Whether it draws scroll bars over its children.
    virtual bool hasBars() const { return false; }

protected:
    GuiObject() = default;

    Vec2 measure() const override;
    bool mayResizeIn(Vec2 area) const override;
    Vec2 offsetInParent() const override;
    virtual Rect ownExtent() const;
    virtual Color backgroundShade() const { return WHITE; }

    // What a write of `Position` does is this class's alone: a class below acts on writes of its own properties.
    void onPropertyWritten(const PropertyBase& written) override;
    void afterPropertyWritten(const PropertyBase& written) override;
    bool actsAfterWriting(const PropertyBase& written) const override;

private:
    const Rect& workOutExtent() const;
    bool tween(Property<Dim2>& channel, const Dim2& target, const Motion& motion, Job onDone);
    void releaseHiddenFocus();
};

// What the general way does, `Property::operator=` and `PropertyBase::notify`, when nobody listens: the owner's
// `onPropertyWritten`, which for a position is `GuiObject`'s own `onMoved`, then nothing, as `actsAfterWriting` says.
// Here, so that a list that moves many rows makes one call for each.
inline GuiPosition& GuiPosition::operator=(const Dim2& position)
{
    GuiNode::MoveRun alone;
    writeInTurn(static_cast<GuiObject&>(*owner), position, alone);
    return *this;
}

// Always inline: left to itself, the compiler calls it out of line from `moveInTurn`, whose loop then costs more.
[[gnu::always_inline]] inline bool GuiPosition::writeInTurn(GuiObject& object, const Dim2& position,
                                                            GuiNode::MoveRun& run)
{
    if (get().Y.Offset == position.Y.Offset && get() == position) // the offset down is what a list's moves change
        return true;
    if (changed.hasHandlers() || mooring.isHeard) {
        writeAndTell(Dim2(position)); // a copy made only here, so that a loop of moves keeps the position in registers
        return false;
    }
    setQuietly(position);
    object.onMovedInTurn(position, mooring, run);
    return true;
}

template <class ObjectAt, class PositionAt>
void GuiObject::moveInTurn(std::size_t count, ObjectAt objectAt, PositionAt positionAt)
{
    GuiNode::MoveRun run;
    for (std::size_t index = 0; index < count; ++index) {
        GuiObject& object = objectAt(index);
        if (!object.Position.writeInTurn(object, positionAt(index), run))
            run.end(); // those told may have changed anything
    }
}

// A GUI object is its GUI node's only derived class, so the node lies at its start.
inline GuiObject* GuiNode::asGuiObject() const
{
    return kind == Kind::GuiObject ? static_cast<GuiObject*>(const_cast<GuiNode*>(this)) : nullptr;
}

class Frame : public Class<Frame, GuiObject> {
public:
    static constexpr std::string_view ClassName = "Frame";
};

// What the text button and the image button share. A touch gives the primary button's events.
class alignas(LINE_BYTES) GuiButton : public virtual GuiObject {
public:
    enum class Pointer { Away, Over, Down };

    Property<bool> AutoColor{this, "AutoColor", true}; // darkens under the pointer
    Property<bool> Modal{this, "Modal"};               // frees the pointer while it shows
    Property<std::string> Verb{this, "Verb"};          // what the engine does on a click: "Exit", "Screenshot", ...

    ObjectEvent<> Clicked{this, "Clicked"};
    ObjectEvent<> RightClicked{this, "RightClicked"};
    ObjectEvent<Vec2> Pressed{this, "Pressed"};
    ObjectEvent<Vec2> Released{this, "Released"};

    void showPointer(Pointer state);
    bool freesPointer() const override { return Modal; }

protected:
    GuiButton();

    Color backgroundShade() const override;

private:
    Pointer pointer = Pointer::Away;
};

} // namespace quelmar
