// Joints between boxes that touch, their preview, and the names of the undo waypoints. Nothing here moves a part.
#pragma once

#include "local/LocalGame.h"
#include "platform/services/Building.h"

namespace quelmar::host {

class LocalJoints : public Joints {
public:
    void breakJoints(const Ref<Object>& solid) override;
    void makeJoints(const Ref<Object>& model) override;
    std::unique_ptr<Dragger> newDragger() override;
};

class LocalJointPreview : public JointPreview {
public:
    void setMoved(const Ref<Object>& solid) override { moved = solid; }
    void setTarget(const Ref<Part>& part) override { target = part; }
    void show() override { isShown = true; }
    void createJoints() override;
    void clear() override { *this = {}; }

    std::weak_ptr<Object> moved;
    std::weak_ptr<Part> target;
    bool isShown = false;
};

class LocalUndoHistory : public UndoHistory {
public:
    explicit LocalUndoHistory(LocalGame& game) : game(game) {}

    void setWaypoint(const std::string& name) override { game.Called.fire("SetWaypoint", {name}); }

private:
    LocalGame& game;
};

} // namespace quelmar::host
