#include "CoreScripts/BuildToolsScripts/BuildToolsScripts.h"
#include "CoreScripts/BuildToolsScripts/ToolAssets.h"
#include "Libraries/QmrGui/QmrGui.h"
#include "platform/scene/Solids.h"
#include "platform/services/CenterDialogs.h"
#include "platform/services/WebApi.h"

namespace quelmar::buildtools {
namespace {

constexpr char TUTORIAL_KEY[] = "BuildToolsTutorial";
constexpr char TUTORIAL_IMAGE_PATH[] = "asset/?id=10400";
constexpr Vec2 TUTORIAL_IMAGE_SIZE{359, 296};
constexpr Seconds TUTORIAL_DELAY = 1;
// The tutorial shares the core root with the backpack, whose hotbar rests at 1 and on a phone reaches into the page's
// lower edge. One above it keeps Done seen and pressable; the menu's shield, at 2 and later in order, still covers it.
constexpr int TUTORIAL_Z_INDEX = 2;

std::vector<Ref<Tool>> loadBuildTools(const Client& client)
{
    const auto ids = toolIdsFor(client);
    if (!ids)
        return {};
    std::vector<Ref<Tool>> tools;
    for (const std::int64_t assetId : {ids->PartSelectionID, ids->DeleteToolID, ids->CloneToolID, ids->RotateToolID,
                                       ids->WiringToolID, ids->ConfigToolID, CLASSIC_TOOL_ID}) {
        const auto loaded = loadTools(client, assetId);
        if (loaded.empty())
            continue;
        if (const auto marker = loaded.front()->findChild("QuelmarBuildTool"))
            marker->destroy();
        tools.push_back(loaded.front());
    }
    return tools;
}

// Takes the player's tools out of the backpack, and then out of their hands.
std::vector<Ref<CarriedTool>> clearLoadout(const Player& player)
{
    auto tools = player.tools()->children<CarriedTool>();
    if (player.Character)
        std::ranges::copy(player.Character->children<CarriedTool>(), std::back_inserter(tools));
    for (const auto& tool : tools)
        tool->Parent = nullptr;
    return tools;
}

class BuildMode {
public:
    explicit BuildMode(Client& client) : client(client), player(*client.localPlayer) {}

    // The user keeps their own tools while the build tools load. Of two hand-outs that overlap, the later counts.
    void givePlayerBuildTools()
    {
        const int handOut = ++handOutCount;
        takePlayerBuildTools();
        const auto loaded = loadBuildTools(client);
        while (!player.tools())
            player.ChildAdded.wait();
        if (handOut != handOutCount)
            return;

        buildTools = loaded;
        const auto currentTools = clearLoadout(player);
        for (const auto& tool : loaded)
            tool->Parent = player.tools();
        for (const auto& tool : currentTools)
            tool->Parent = player.tools();
    }

private:
    void takePlayerBuildTools()
    {
        for (const auto& tool : std::exchange(buildTools, {}))
            tool->Parent = nullptr;
    }

    Client& client;
    Player& player;
    std::vector<Ref<Tool>> buildTools;
    int handOutCount = 0;
};

void showBuildToolsTutorial(Client& client)
{
    if (client.settings->hasFinishedTutorial(TUTORIAL_KEY))
        return;
    const auto& gui = client.loadLibrary<QmrGui>();
    const auto tutorial = gui.CreateTutorial("Build", TUTORIAL_KEY, false);
    const std::string image = client.services.get<WebApi>().baseUrl() + TUTORIAL_IMAGE_PATH;
    const auto [width, height] = TUTORIAL_IMAGE_SIZE;
    gui.AddTutorialPage(tutorial.frame,
                        gui.CreateImageTutorialPage(" ", image, width, height, tutorial.dismissTutorial, true));
    for (const auto& object : treeOf<GuiObject>(tutorial.frame))
        object->ZIndex = TUTORIAL_Z_INDEX;
    tutorial.frame->Parent = client.root;

    // A dialog that stayed in the queue would keep every later one of its kind off the screen.
    auto& dialogs = client.services.get<CenterDialogs>();
    client.settings->FinishedTutorials.onChange([&client, &dialogs, frame = tutorial.frame] {
        if (client.settings->hasFinishedTutorial(TUTORIAL_KEY))
            dialogs.remove(frame);
    });
    const auto show = [tutorial] {
        tutorial.frame->Visible = true;
        tutorial.showTutorial(false);
    };
    dialogs.add(tutorial.frame, CenterDialogKind::Unsolicited, show,
                [frame = tutorial.frame] { frame->Visible = false; });

    client.tasks.wait(TUTORIAL_DELAY);
    tutorial.showTutorial(false);
}

} // namespace
} // namespace quelmar::buildtools

void quelmar::runBuildToolsScript(Client& client, Script& script)
{
    Player& player = *client.localPlayer;
    if (player.UserId < 1)
        return script.destroy();
    while (!player.AppearanceLoaded)
        player.AppearanceLoaded.waitForChange();

    auto& mode = script.keep<buildtools::BuildMode>(client);
    mode.givePlayerBuildTools();
    player.CharacterAdded.connect(&mode, &buildtools::BuildMode::givePlayerBuildTools);
    buildtools::showBuildToolsTutorial(client);
}
