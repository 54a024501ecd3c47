// A stamping session: one ghost after another on a tool's mouse. Session.cpp holds its life, MovePass.cpp how the
// ghost follows the pointer, and ReleasePass.cpp the stamp.
#pragma once

#include "Libraries/QmrStamper/Ghost.h"
#include "Libraries/QmrStamper/Obstacles.h"
#include "Libraries/QmrStamper/Snapping.h"
#include "Libraries/QmrStamper/StamperControl.h"
#include "Libraries/QmrStamper/TerrainLine.h"
#include "platform/Client.h"

namespace quelmar::stamper {

// A model, a tool or a part.
bool isStampable(const Ref<Object>& object);

// Where stamps go, and where they may.
struct Plot {
    Ref<Object> stampInModel;
    Ref<Part> allowedStampRegion; // null: anywhere
    Job stampFailedFunc;
};

// Game scripts run in the middle of a pass, from any event that it fires, and may reload or destroy the session
// there. So a pass works on its own reference to the ghost.
class Session : public StamperControl, public std::enable_shared_from_this<Session> {
public:
    Session(Client& client, Ref<Object> model, Ref<ToolMouse> mouse, Plot plot);

    void start();

    bool Paused() const override { return state == State::Paused; }
    void LoadNewModel(const Ref<Object>& newStampModel) override;
    void Pause() override;
    void Resume() override;
    void Destroy() override;

private:
    enum class State { Running, Paused, Destroyed };

    void resumeStamper();
    void pauseStamper();
    void flashRedBox(const Ghost& ghost);

    void onMove();
    void setupKeyListener(const std::string& key);
    Aim aim() const;
    std::optional<Placement> placementOf(const Ghost& ghost) const;
    bool jumpToMouse(const Ghost& ghost) const;
    void DoStamperMouseMove();
    std::optional<Placement> alignedPlacement(const Ghost& ghost, const Aim& pointer);
    bool moveTo(const Ghost& ghost, Pose frame) const;
    void previewJoints(const Ghost& ghost, const Ref<Part>& target) const;
    void DoHighScalabilityRegionSelect(const Ghost& ghost);

    void DoStamperMouseDown();
    void onRelease();
    bool DoStamperMouseUp(Ghost& ghost);
    bool isAllowedHere(const Ghost& ghost, bool checksEachCell);
    bool stampHere(Ghost& ghost, const Obstacles& obstacles, bool checksEachCell);
    bool ResolveMegaClusterStamp(const Ghost& ghost, const Obstacles& obstacles, bool checkHighScalabilityStamp);
    bool checkTerrainBlockCollisions(const Cell& cell, const Obstacles& obstacles,
                                     bool checkHighScalabilityStamp) const;

    Client& client;
    Joints& joints;
    JointPreview& preview;
    UndoHistory& history;
    const Ref<Terrain> terrain;
    const Ref<ToolMouse> Mouse;
    const Plot plot;
    const Ref<SelectionBox> errorBox;

    State state = State::Running;
    Ref<Object> modelToStamp;
    Ref<Ghost> stampData; // null while no pass runs
    TerrainLine HighScalabilityLine;
    int gInitial90DegreeRotations = 0;
    CellContent cellInfo{GRASS_MATERIAL}; // as last seen on a ghost, for a terrain piece that states none
    bool unstampableSurface = false;
    int releasesUnderWay = 0; // more than a moment only while a script's failure function waits
    Connections mouseCons;
};

} // namespace quelmar::stamper
