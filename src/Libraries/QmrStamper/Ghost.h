// The see-through copy of a model that follows the pointer, and that becomes the stamped object itself.
#pragma once

#include "platform/runtime/Tasks.h"
#include "platform/scene/Content.h"
#include "platform/scene/Players.h"
#include "platform/services/Building.h"

namespace quelmar::stamper {

class Ghost {
public:
    // A copy of the model that does nothing and touches nothing, and that fades in. Null for a model without parts.
    static Ref<Ghost> prepareModel(Tasks& tasks, const Ref<Object>& model);

    explicit Ghost(Ref<Object> copy);

    void enter(const Ref<Object>& parent, Joints& joints);

    // Turns it, and with it the terrain cell that it may stand for.
    void turn(int turns) const;

    // Makes it jointed, solid, scripted content of the builder's, where it stands.
    void stamp(const Player& builder, Joints& joints, JointPreview& preview);

    bool isStamped() const { return stamped; }

    const Ref<Object> CurrentParts;

private:
    // What a part was before it became a ghost's.
    struct PartState {
        Ref<Part> part;
        double transparency;
        PartMaterial material;
        bool collides;
        bool anchored;
        bool saved;
        Surfaces surfaces;
    };

    struct DecalState {
        Ref<Decal> decal;
        double transparency;
    };

    void fadeIn(Tasks& tasks) const;
    void setVeil(double veil) const;
    void prepareUnjoinableSurfaces(int faceCode) const;
    void restoreLooks() const;
    void startScripts() const;

    std::vector<PartState> parts;
    std::vector<DecalState> decals;
    std::vector<Ref<GameScript>> DisabledScripts;
    std::unique_ptr<Dragger> dragger;
    bool stamped = false;
};

} // namespace quelmar::stamper
