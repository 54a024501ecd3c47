// The tops of the GUI trees: the containers, and the screen and billboard roots in them.
#pragma once

#include "platform/gui/GuiNode.h"
#include "platform/scene/Space.h"

namespace quelmar {

class Camera;
class Scope;

// Holds roots and gives them the screen's area. A client has two: the core GUI and the local player's own.
class GuiContainer : public GuiNode {
public:
    void attach(const Ref<StageLink>& stageLink) { joinStage(stageLink); }
    void setArea(Vec2 size);

    // The engine's own switch, apart from the tree: while it is off no root in the container is shown, drawn or hit,
    // and a text box in it loses the focus and cannot take it.
    void setShown(bool shown);
    bool isShown() const { return shown; }

    Event<> Hidden; // once the switch has gone off

protected:
    GuiContainer() { kind = Kind::Container; }

private:
    Vec2 measure() const override { return area; }

    Vec2 area;
    bool shown = true;
};

// Whether the engine hides the container in which the script lives, and so the GUI that it shows there. The engine's
// own code (null) and a script outside every container are never hidden.
bool isHiddenWithItsGui(const Scope* script);

class CoreGui : public Class<CoreGui, GuiContainer> {
public:
    static constexpr std::string_view ClassName = "CoreGui";

private:
    bool isLiveRoot() const override { return true; }
};

class PlayerGui : public Class<PlayerGui, GuiContainer> {
public:
    static constexpr std::string_view ClassName = "PlayerGui";

    Property<double> TopbarTransparency{this, "TopbarTransparency", 0.5};
};

// The objects in one root share one z-order.
class GuiRoot : public GuiNode {
public:
    Property<bool> Enabled{this, "Enabled", true};

    virtual bool isShown() const;

protected:
    GuiRoot() { kind = Kind::ScreenRoot; }
};

class ScreenGui : public Class<ScreenGui, GuiRoot> {
public:
    static constexpr std::string_view ClassName = "ScreenGui";

private:
    Vec2 measure() const override { return parentArea().size(); }
};

// A root that faces the camera at a part's place. Billboards are drawn behind every screen root.
class Billboard : public Class<Billboard, GuiRoot> {
public:
    static constexpr std::string_view ClassName = "Billboard";

    Billboard() { kind = Kind::Billboard; }

    Property<Ref<Object>> Adornee{this, "Adornee"};      // a part
    Property<Dim2> Size{this, "Size"};                   // the scales are studs
    Property<Vec3> StudsOffset{this, "StudsOffset"};     // right, up and towards the camera
    Property<Vec3> ExtentsOffset{this, "ExtentsOffset"}; // likewise, in halves of the part's size
    Property<bool> Active{this, "Active"};               // lets the pointer reach its objects

    bool isShown() const override { return GuiRoot::isShown() && distance() > 0; }

    // From the camera, in studs; 0 while it is not in front of the camera.
    double distance() const { return placement.distance; }

    // Follows the part and the camera. `origin` is the window pixel at which GUI positions start.
    void follow(const Camera& camera, Vec2 origin);

private:
    struct Placement {
        Vec2 center;
        double pixelsPerStud = 0;
        double distance = 0;

        friend bool operator==(const Placement&, const Placement&) = default;
    };

    Vec2 measure() const override;
    Vec2 offsetInParent() const override { return placement.center - size() / 2; }
    void onPropertyWritten(const PropertyBase& written) override;
    void afterPropertyWritten(const PropertyBase& written) override;

    Placement placement;
};

inline GuiRoot* GuiNode::asRoot() const
{
    const bool isRoot = kind == Kind::ScreenRoot || kind == Kind::Billboard;
    return isRoot ? static_cast<GuiRoot*>(const_cast<GuiNode*>(this)) : nullptr;
}

inline Billboard* GuiNode::asBillboard() const
{
    return kind == Kind::Billboard ? static_cast<Billboard*>(const_cast<GuiNode*>(this)) : nullptr;
}

inline GuiContainer* GuiNode::asContainer() const
{
    return kind == Kind::Container ? static_cast<GuiContainer*>(const_cast<GuiNode*>(this)) : nullptr;
}

} // namespace quelmar
