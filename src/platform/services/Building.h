// What the engine does for building tools: joints, their preview, dragging and the undo history.
#pragma once

#include "platform/scene/Part.h"

namespace quelmar {

// Holds parts while they are moved by hand, which frees them from what they were joined to.
class Dragger {
public:
    virtual ~Dragger() = default;

    virtual void press(const Ref<Part>& grabbed, const Vec3& offset, const std::vector<Ref<Part>>& parts) = 0;
    virtual void release() = 0;
};

class Joints {
public:
    virtual ~Joints() = default;

    // Takes every joint of a part or a model out of the tree, without destroying it.
    virtual void breakJoints(const Ref<Object>& solid) = 0;

    // Joins the model's parts wherever their surfaces touch and allow it.
    virtual void makeJoints(const Ref<Object>& model) = 0;

    virtual std::unique_ptr<Dragger> newDragger() = 0;
};

// Shows the user which joints the object being moved would make where it stands.
class JointPreview {
public:
    virtual ~JointPreview() = default;

    virtual void setMoved(const Ref<Object>& solid) = 0;
    virtual void setTarget(const Ref<Part>& part) = 0; // null for none
    virtual void show() = 0;
    virtual void createJoints() = 0;
    virtual void clear() = 0;
};

class UndoHistory {
public:
    virtual ~UndoHistory() = default;

    virtual void setWaypoint(const std::string& name) = 0;
};

} // namespace quelmar
