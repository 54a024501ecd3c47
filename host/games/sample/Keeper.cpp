/*
 * Places a figure that the player can talk to. The conversation is a tree of objects under the
 * figure's head: a Dialog holds the first choices, and a choice holds those that follow it.
 */
#include "games/sample/Sample.h"
#include "local/Figure.h"
#include "platform/scene/Dialog.h"

namespace quelmar::host::sample {
namespace {

constexpr Vec3 KEEPER_PLACE{-12, 0, 6};

// Choices are offered in the order of their names.
Ref<DialogChoice> makeChoice(const std::string& name, const std::string& line, const std::string& response,
                             Body<DialogChoice> followUps = {})
{
    // The follow-ups are applied to the new choice itself, so they may hold both properties, such
    // as a goodbye text, and further choices. Names need to be in order only among choices of the
    // same parent.
    return Set(Create<DialogChoice>({prop::Name = name, prop::UserLine = line, prop::Response = response}), followUps);
}

} // namespace

void addKeeper(LocalClient& local)
{
    const auto keeper = makeFigure("Keeper", KEEPER_PLACE);
    Create<Dialog>({
        prop::Tone = DialogTone::Friendly,
        prop::InitialPrompt = "Welcome to the towers!",
        prop::Parent = keeper->findChild("Head"),
        makeChoice("1", "How do I win?", "Capture their flag.",
                   {
                       prop::GoodbyeText = "Thanks, I'm off!",
                       makeChoice("1", "Where is it?", "On top of their tower."),
                       makeChoice("2", "Is there a short cut that the Herons don't guard?", "Over the wall, by rope."),
                   }),
        makeChoice("2", "Who are you?", "I keep the score."),
    });
    // Comes last, so that the figure enters the world with its dialog complete.
    keeper->Parent = local.game.world->workspace;
}

} // namespace quelmar::host::sample
