/*
 * Makes a copy of a model inert and see-through, and later turns that same copy into working
 * content. The constructor records how parts and decals looked before it changes them, and
 * switches off the scripts that were enabled. Stamping settles the joints first, then writes the
 * records back, frees the seats and starts the scripts. Meanwhile a delayed task may still be
 * fading the ghost in; the stamped flag, which both sides share, keeps it from overwriting the
 * restored looks.
 */
#include "Libraries/QmrStamper/Ghost.h"

#include "Libraries/QmrStamper/Geometry.h"
#include "Libraries/QmrStamper/Tags.h"
#include "platform/scene/VehicleSeat.h"

namespace quelmar::stamper {
namespace {

constexpr double GHOST_VEIL = 0.7; // the transparency of a part that is opaque by itself
constexpr Seconds FADE_DELAY = 0.5;
constexpr Seconds FADE_TIME = 0.5;
constexpr Seconds FADE_STEP = 0.03;

constexpr std::string_view SEAT_WELD = "SeatWeld";
constexpr std::string_view REMOVAL_SCRIPT = "GhostRemovalScript";

// Scales what is left of a part's opacity. At a veil of 0.7 an opaque part gets 0.7, a half
// transparent one 0.85, and an invisible one stays at 1.
double veiled(double ownTransparency, double veil)
{
    return veil + (1 - veil) * ownTransparency;
}

std::vector<Ref<Part>> findSeatsInModel(const Ref<Object>& model)
{
    auto seats = treeOf<Part>(model);
    std::erase_if(seats, [](const Ref<Part>& part) {
        return part->className() != SeatPart::ClassName && part->className() != VehicleSeat::ClassName;
    });
    return seats;
}

// A seat that holds a weld counts as taken.
void setSeatEnabledStatus(const Ref<Object>& model, bool isEnabled)
{
    for (const auto& seat : findSeatsInModel(model)) {
        // Old welds go in both cases, so a disabled seat ends up with exactly one, however often
        // this is called.
        while (const auto weld = seat->findChild(SEAT_WELD))
            weld->destroy();
        if (!isEnabled)
            Create<Joint>({prop::Name = std::string(SEAT_WELD), prop::Parent = seat});
    }
}

struct SavedWeld {
    Ref<Joint> joint;
    Ref<Object> parent;
};

// The joints that an author has placed, and that touching surfaces would not bring back.
std::vector<SavedWeld> saveTheWelds(const Ref<Object>& model)
{
    std::vector<SavedWeld> saved;
    for (const auto& joint : treeOf<Joint>(model)) {
        if (joint->Kind != JointKind::Weld)
            saved.push_back({joint, joint->Parent.get()});
    }
    return saved;
}

void restoreTheWelds(const std::vector<SavedWeld>& saved)
{
    for (const auto& [joint, parent] : saved)
        joint->Parent = parent;
}

// A text tag takes any value as text, but a number tag takes only a number, so a name is not
// written into one. Tags of other kinds keep their value.
void fillTag(const Ref<Object>& tag, const Value& value)
{
    if (const auto text = as<StringValue>(tag))
        text->Value = value.toText();
    else if (valueOf(tag).number() && value.number())
        tag->property("Value").write(value);
}

void settlePart(const Ref<Object>& part, Joints& joints)
{
    joints.breakJoints(part);
    addMarker(part, tag::STAMPER);
    addMarker(part, tag::MODEL);
}

void settleModel(const Ref<Object>& model, const Player& builder, Joints& joints)
{
    if (as<Model>(model)) { // a tool keeps the joints that it came with
        // The joints and their parents have to be noted before breakJoints can detach them. The
        // list also holds references, which keep the joints alive until their parents are written
        // back.
        const auto welds = saveTheWelds(model);
        joints.breakJoints(model);
        joints.makeJoints(model);
        restoreTheWelds(welds);
    }
    fillTag(model->findChild("PlayerIdTag"), builder.UserId.get());
    fillTag(model->findChild("PlayerNameTag"), builder.Name.get());
    markAsStamperContent(model);
}

} // namespace

Ref<Ghost> Ghost::prepareModel(Tasks& tasks, const Ref<Object>& model)
{
    // Further on, enter takes the first part of the copy without a check, so a model without parts
    // has to be turned away here.
    if (treeOf<Part>(model).empty())
        return nullptr;
    auto ghost = std::make_shared<Ghost>(cloneSolid(model));
    // The task holds the ghost weakly during the delay, so a ghost dropped by then is never faded
    // in. Once the fade has begun, the locked pointer keeps the ghost alive until it ends.
    tasks.delay(FADE_DELAY, [&tasks, weak = std::weak_ptr(ghost)] {
        if (const auto self = weak.lock())
            self->fadeIn(tasks);
    });
    return ghost;
}

Ghost::Ghost(Ref<Object> copy) : CurrentParts(std::move(copy))
{
    for (const auto& script : treeOf<GameScript>(CurrentParts)) {
        // A script that came disabled is not recorded, so stamping does not switch it on.
        if (script->Disabled)
            continue;
        script->Disabled = true;
        DisabledScripts.push_back(script);
        if (script->Name == REMOVAL_SCRIPT)
            script->Parent = CurrentParts;
    }
    for (const auto& part : treeOf<Part>(CurrentParts)) {
        // The record has to come before the changes below, or stamping would restore the ghost's
        // looks instead of the part's own.
        parts.push_back(
            {part, part->Transparency, part->Material, part->Collides, part->Anchored, part->Saved, part->Surfaces});
        // Parts start fully invisible and wait for fadeIn, while decals get their final veil at
        // once.
        Set(part, {prop::Transparency = 1, prop::Collides = false, prop::Anchored = true, prop::Saved = false});
        part->Material = PartMaterial::Plastic;
    }
    for (const auto& decal : treeOf<Decal>(CurrentParts)) {
        decals.push_back({decal, decal->Transparency});
        decal->Transparency = veiled(decal->Transparency, GHOST_VEIL);
    }
    setSeatEnabledStatus(CurrentParts, false);
    // Needs the filled list of parts, both to walk it and because the original surfaces are
    // recorded there.
    for (const int faceCode : faceCodesIn(CurrentParts->findDescendant("UnjoinableFaces")))
        prepareUnjoinableSurfaces(faceCode);
}

void Ghost::enter(const Ref<Object>& parent, Joints& joints)
{
    const auto held = treeOf<Part>(CurrentParts);
    CurrentParts->Parent = parent;
    dragger = joints.newDragger();
    dragger->press(held.front(), {}, held);
    dragger->release();
}

void Ghost::turn(int turns) const
{
    modelRotate(CurrentParts, turns);
    turnClusterMaterial(*CurrentParts, turns);
}

void Ghost::stamp(const Player& builder, Joints& joints, JointPreview& preview)
{
    // Set first, so that a fade still under way stops touching the parts before their transparency
    // is restored.
    stamped = true;
    dragger = nullptr;
    if (as<Part>(CurrentParts))
        settlePart(CurrentParts, joints);
    else
        settleModel(CurrentParts, builder, joints);
    preview.createJoints(); // while the unjoinable surfaces are still in place

    restoreLooks();
    setSeatEnabledStatus(CurrentParts, true);
    // Comes last, so that the scripts start in a model whose joints, looks and seats are already
    // settled.
    startScripts();
}

void Ghost::fadeIn(Tasks& tasks) const
{
    // Advances by the time that each wait really took. Halfway, at 0.25 seconds, the veil is 0.85.
    // The last step may overshoot, so the final value is set separately after the loop.
    for (Seconds faded = 0; faded < FADE_TIME; faded += tasks.wait(FADE_STEP))
        setVeil(std::lerp(1.0, GHOST_VEIL, faded / FADE_TIME));
    setVeil(GHOST_VEIL);
}

void Ghost::setVeil(double veil) const
{
    for (const PartState& own : parts) {
        if (!stamped)
            own.part->Transparency = veiled(own.transparency, veil);
    }
}

void Ghost::prepareUnjoinableSurfaces(int faceCode) const
{
    // The face code is meant in the model's frame. Its normal is turned into the world and then
    // into each part's own axes, so a part that sits turned within the model still gets the face
    // that points the same way.
    const Vec3 normal = regionOf(CurrentParts).Placement.turn(normalOfFaceCode(faceCode));
    for (const PartState& own : parts) {
        Surfaces surfaces = own.part->Surfaces;
        surfaces[faceTowards(toOwnAxes(own.part->Placement, normal))] = Surface::Unjoinable;
        own.part->Surfaces = surfaces;
    }
}

void Ghost::restoreLooks() const
{
    const bool isTerrainPiece = isMegaClusterPart(*CurrentParts);
    for (const PartState& own : parts) {
        Part& part = *own.part;
        // A terrain piece becomes fully opaque whatever its recorded transparency was.
        part.Transparency = isTerrainPiece ? 0 : own.transparency;
        part.Saved = own.saved;
        part.Material = own.material;
        part.Collides = own.collides;
        part.Anchored = own.anchored;
        part.Surfaces = own.surfaces;
    }
    for (const DecalState& own : decals)
        own.decal->Transparency = own.transparency;
}

// A script starts when it enters the workspace enabled, so each gives way to a copy of itself.
void Ghost::startScripts() const
{
    // All scripts are switched on before the first is copied. The copy of an outer script includes
    // the scripts nested in it, and these would otherwise be copied while still disabled.
    for (const auto& script : DisabledScripts) {
        if (script->Name == REMOVAL_SCRIPT)
            script->Parent = nullptr;
        else
            script->Disabled = false;
    }
    for (const auto& script : DisabledScripts) {
        // Removed, or gone with an enclosing script whose copy holds its own.
        if (!script->isDescendantOf(*CurrentParts))
            continue;
        const auto parent = script->Parent.get();
        script->Parent = nullptr;
        clone(script)->Parent = parent;
    }
}

} // namespace quelmar::stamper
