// Anything that has a place on screen: the roots and the GUI objects. Layout is worked out on demand.
#pragma once

#include "platform/gui/Geometry.h"
#include "platform/tree/Create.h"

namespace quelmar {

class GuiObject;
struct Stage;
struct StageLink;

class GuiNode : public Object {
public:
    ~GuiNode() override;

    // Right straight after any write. The origin is the screen's corner after the inset.
    Computed<Vec2> AbsolutePosition{this, "AbsolutePosition", &positionOf};
    Computed<Vec2> AbsoluteSize{this, "AbsoluteSize", &sizeOf};

    Rect bounds() const { return Rect::at(position(), size()); }

    // The children that are laid out in this node. Hold no iterator across a write.
    const std::vector<GuiNode*>& guiChildren() const { return laidOut; }

    // Null for a root.
    GuiObject* asGuiObject() const { return object; }

    // Where the children are laid out, relative to this node's corner.
    virtual Rect contentArea() const { return {{}, size()}; }

protected:
    GuiNode();

    Vec2 size() const;
    Vec2 position() const;
    GuiNode* guiParent() const { return above; }
    Rect parentArea() const { return above ? above->contentArea() : Rect(); }

    virtual Vec2 measure() const = 0;
    virtual Vec2 offsetInParent() const { return {}; }

    // Fires the change events of this node's computed properties.
    virtual void poll();

    void invalidateSize();
    void invalidateExtent();
    void invalidateParentExtent();
    void pollSubtree();
    void requestRedraw() const;
    void countLayout() const;

    Stage* stage() const;
    void joinStage(const Ref<StageLink>& newLink);
    virtual void onStageJoined() {}

    void onPropertyWritten(const PropertyBase& written) override;
    void afterPropertyWritten(const PropertyBase& written) override;
    void onReparented() override;
    void onWatched() override;

    // Kept side by side, so that drawing can pass over a child that lies outside the clip at little cost.
    GuiObject* object = nullptr;
    mutable bool extentIsValid = false;
    mutable Rect cachedExtent;

private:
    static Vec2 positionOf(const Object& node);
    static Vec2 sizeOf(const Object& node);

    void addWatched(int count);
    void collectWatched(std::vector<Ref<GuiNode>>& found);

    mutable bool sizeIsValid = false; // when false, also false for every descendant
    bool isWatched = false;
    int watchedInSubtree = 0;
    mutable Vec2 cachedSize;
    GuiNode* above = nullptr;
    Ref<StageLink> link;
    std::vector<GuiNode*> laidOut;
};

} // namespace quelmar
