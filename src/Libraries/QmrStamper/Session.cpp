/*
 * Keeps one ghost of the model at the pointer while the session runs, and takes it away for a
 * pause, a reload or the end. `start`, `LoadNewModel` and `Resume` lead to `resumeStamper`, which
 * makes a ghost only in the Running state and while `stampData` is null; so `pauseStamper`, which
 * empties `stampData`, must come first where a ghost is replaced. The quarter turns and the last
 * terrain material belong to the session and carry over from ghost to ghost.
 */
#include "Libraries/QmrStamper/Session.h"

#include "Libraries/QmrStamper/Tags.h"

namespace quelmar::stamper {
namespace {

constexpr int FLASH_COUNT = 3;
constexpr Seconds FLASH_TIME = 0.13;

// A game without terrain gets one that nobody sees.
Ref<Terrain> terrainOf(const World& world)
{
    const auto terrain = Terrain::of(*world.workspace);
    return terrain ? terrain : Create<Terrain>();
}

} // namespace

bool isStampable(const Ref<Object>& object)
{
    return as<Model>(object) || as<Tool>(object) || as<Part>(object);
}

Session::Session(Client& client, Ref<Object> model, Ref<ToolMouse> mouse, Plot plot)
    : client(client),
      joints(client.services.get<Joints>()),
      preview(client.services.get<JointPreview>()),
      history(client.services.get<UndoHistory>()),
      terrain(terrainOf(*client.world)),
      Mouse(std::move(mouse)),
      plot(std::move(plot)),
      errorBox(Create<SelectionBox>({prop::Paint = PaletteColor::named("Bright red"), prop::Saved = false})),
      modelToStamp(std::move(model))
{
}

// The handlers are connected once, so that they belong to the script that began the session, whoever reloads it.
void Session::start()
{
    // Each handler holds a reference to the session, so the connections keep it alive even when
    // the script drops its own.
    const auto self = shared_from_this();
    mouseCons += Mouse->Moved.connect([self] { self->onMove(); });
    mouseCons += Mouse->Pressed.connect([self] { self->DoStamperMouseDown(); });
    mouseCons += Mouse->Released.connect([self] { self->onRelease(); });
    mouseCons += Mouse->KeyPressed.connect([self](const std::string& key) { self->setupKeyListener(key); });
    resumeStamper();
}

void Session::LoadNewModel(const Ref<Object>& newStampModel)
{
    if (newStampModel && !isStampable(newStampModel))
        throw Error("Control.LoadNewModel: newStampModel (first arg) is not a Model or Part!");
    // A script run by an event below may call `Destroy`, which drops the handlers' references;
    // without this one the session could be freed in mid-method.
    const auto keepAlive = shared_from_this();
    if (newStampModel)
        modelToStamp = newStampModel;
    pauseStamper();
    resumeStamper();
}

void Session::Pause()
{
    if (state == State::Paused) {
        client.log.print("QmrStamper Warning: Tried to call Control.Pause() when already paused");
    } else if (state == State::Running) {
        const auto keepAlive = shared_from_this();
        // Set before the ghost goes, so that a script which reloads during its removal gets no new
        // ghost while paused.
        state = State::Paused;
        pauseStamper();
    }
}

void Session::Resume()
{
    if (state == State::Running) {
        client.log.print("QmrStamper Warning: Tried to call Control.Resume() without Pausing First");
    } else if (state == State::Paused) {
        const auto keepAlive = shared_from_this();
        state = State::Running;
        resumeStamper();
    }
}

void Session::Destroy()
{
    const auto keepAlive = shared_from_this();
    // Only the first call passes, also when a script calls `Destroy` again from an event fired
    // below.
    if (std::exchange(state, State::Destroyed) == State::Destroyed)
        return;
    mouseCons.clear();
    pauseStamper();
    HighScalabilityLine.destroy();
    errorBox->destroy();
    Stamped->destroy();
}

void Session::resumeStamper()
{
    if (state != State::Running || stampData)
        return;
    const auto ghost = stampData = Ghost::prepareModel(client.tasks, modelToStamp);
    if (!ghost)
        return;

    const Ref<Object>& object = ghost->CurrentParts;
    // Tests for the tag, not its number: a tag of 0 still drops the turns kept from earlier
    // ghosts.
    if (autoAlignToFace(*object)) {
        resetOrientation(object);
        gInitial90DegreeRotations = 0;
    }
    ghost->turn(gInitial90DegreeRotations);
    // The orientation is left out because `stampHere` takes it from the turn count. A plain number
    // leaves the last shape in force.
    if (const auto given = clusterMaterialOf(*object)) {
        cellInfo.material = given->content.material;
        if (given->hasShape)
            cellInfo.shape = given->content.shape;
    }

    Mouse->TargetFilter = object;
    jumpToMouse(*ghost);
    ghost->enter(plot.stampInModel, joints);
    previewJoints(*ghost, aim().target);
    DoStamperMouseMove();
    Stamped->Value = false;
}

void Session::pauseStamper()
{
    HighScalabilityLine.reset();
    preview.clear();
    // `stampData` is emptied before the ghost is destroyed, so scripts run by that find no ghost.
    // One already stamped stays in the world.
    if (const auto ghost = std::exchange(stampData, nullptr); ghost && !ghost->isStamped())
        ghost->CurrentParts->destroy();
}

void Session::flashRedBox(const Ghost& ghost)
{
    const auto handle = handleOf(ghost.CurrentParts);
    errorBox->Target = handle ? handle : ghost.CurrentParts;
    errorBox->Parent = client.screen.playerGui;
    // The task holds the box but not the session, so a flash does not prolong the session's life.
    // Its 6 phases of 0.13 s, shown first and hidden last, take about 0.8 s.
    client.tasks.spawn([&tasks = client.tasks, box = errorBox] {
        for (int phase = 0; phase < 2 * FLASH_COUNT; ++phase) {
            box->Visible = phase % 2 == 0;
            tasks.wait(FLASH_TIME);
        }
        box->Target = nullptr;
        box->Parent = nullptr;
    });
}

} // namespace quelmar::stamper
