/*
 * Connects three inputs to one stamper: picks in the set panel, the tool in the character's hands
 * and releases of the mouse. A pick loads a model and passes it to stamp, which creates the
 * stamper's control the first time and reuses it later. A change of tool shows or hides the panel
 * and pauses or resumes stamping. While stamping is paused, a release applies the held tool to
 * what is under the mouse.
 */
#include "Libraries/QmrGui/QmrGui.h"
#include "Libraries/QmrStamper/Geometry.h"
#include "Libraries/QmrStamper/QmrStamper.h"
#include "Libraries/QmrStamper/Tags.h"
#include "games/building/Build.h"
#include "local/LocalToolMouse.h"

namespace quelmar::host::building {
namespace {

// Joins the set panel to the stamper, and gives the tools that choose, delete, clone and turn parts their use.
class Workshop {
public:
    explicit Workshop(Client& client)
        : client(client), library(client.loadLibrary<QmrStamper>()), mouse(makeToolMouse(client))
    {
    }

    void open()
    {
        const Function onPicked = [this](const List& item) {
            pick(argument(item, 0).toText(), argument(item, 1).integer().value_or(0), argument(item, 2));
            return Value();
        };
        panel = client.loadLibrary<QmrGui>().CreateSetPanel(List{LocalGame::CREATOR_ID}, onPicked);
        panel.setGui->Parent = client.screen.playerGui;
        panel.WaterTypeChangedEvent->Fired.connect(this, &Workshop::onWaterChosen);
        panel.setVisibilityFunction(!client.flags.isOn("BuildMode")); // the tutorial comes first there

        mouse->Released.connect(this, &Workshop::useTool);
        client.localPlayer->CharacterAdded.connect(this, &Workshop::watchHands);
        watchHands(client.localPlayer->Character);
    }

private:
    void pick(const std::string& name, std::int64_t assetId, const Value& shapeCode)
    {
        // A third argument that is not an integer means that the item has no terrain shape.
        const auto code = shapeCode.integer();
        const auto loaded = library.GetStampModel(assetId, code ? std::optional(TerrainShape(*code)) : std::nullopt);
        if (!loaded.object)
            return client.log.warn(name + ": " + loaded.error);
        panel.setVisibilityFunction(false);
        stamp(loaded.object);
    }

    // Also serves a change of water and the Clone tool. The control must be resumed after a later
    // model is loaded, because a change of tool may have paused it.
    void stamp(const Ref<Object>& chosen)
    {
        model = chosen;
        applyWater();
        if (!control) {
            control = library.SetupStamperDragger(model, mouse);
            // Loads the model again after a successful stamp, so that the next one can be placed
            // without another pick.
            control->Stamped->Changed.connect([this](bool stamped) {
                if (stamped)
                    control->ReloadModel();
            });
        } else {
            control->LoadNewModel(model);
            setStamping(true);
        }
    }

    void setStamping(bool on)
    {
        // Acts only if the state differs from the one asked for: paused and `on` resumes, running
        // and not `on` pauses. Before the first model there is no control and nothing happens.
        if (control && control->Paused() == on)
            on ? control->Resume() : control->Pause();
    }

    void onWaterChosen(const List& arguments)
    {
        const Value choice = argument(arguments, 0);
        // A choice that is not a list empties `water`; applyWater then leaves the model's tags as
        // they are.
        water = choice.list() ? *choice.list() : List();
        if (model)
            stamp(model);
    }

    void applyWater() const
    {
        // The order must match that of `water`: entry 0 is the force, entry 1 the direction. A
        // model without these tags is left alone.
        constexpr std::array TAGS{"WaterForceTag", "WaterForceDirectionTag"};
        for (std::size_t index = 0; index < std::min(TAGS.size(), water.size()); ++index) {
            if (const auto tag = model->findChild<StringValue>(TAGS[index]))
                tag->Value = water[index].toText();
        }
    }

    // Runs for the present character and again for each new one, as the connections belong to a
    // single character.
    void watchHands(const Ref<Model>& character)
    {
        character->ChildAdded.connect(this, &Workshop::onToolChanged);
        character->ChildRemoved.connect(this, &Workshop::onToolChanged);
    }

    std::string heldTool() const
    {
        const auto tool = client.localPlayer->Character->findChildOfClass<Tool>();
        return tool ? tool->Name.get() : "";
    }

    void onToolChanged()
    {
        panel.setVisibilityFunction(heldTool() == "Parts");
        setStamping(heldTool() == "Recent");
    }

    void useTool()
    {
        // While stamping is on, the release belongs to the stamper, which shares this mouse.
        if (control && !control->Paused())
            return;
        const auto part = mouse->pick(*client.world->workspace).target;
        // A part without the mark stands for its direct parent, so a click on one part of a marked
        // model acts on the whole model. The search goes no further up.
        const auto target = !part || stamper::isStamperContent(part) ? part : part->Parent.get();
        if (!stamper::isStamperContent(target))
            return;
        if (heldTool() == "Delete")
            target->destroy();
        else if (heldTool() == "Rotate")
            stamper::modelRotate(target, 1);
        else if (heldTool() == "Clone")
            client.tasks.spawn(
                [this, target] { stamp(cloneSolid(target)); }); // after the stamper has seen this release
    }

    Client& client;
    QmrStamper& library;
    const Ref<ToolMouse> mouse;
    widgets::SetPanel panel;
    Ref<StamperControl> control;
    Ref<Object> model;
    List water; // the names of its force and its direction
};

} // namespace

void runWorkshop(Client& client, Script& script)
{
    // The script keeps the workshop, because the connected callbacks hold its address.
    script.keep<Workshop>(client).open();
}

} // namespace quelmar::host::building
