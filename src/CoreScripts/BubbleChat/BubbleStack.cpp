/*
 * Lays out one speaker's bubbles from the bottom up and picks what the billboard shows at the
 * camera's distance. A push adds at the front of the list, restacks the older bubbles and then
 * sets the level of detail, while a step fades the back one, so the list order is both the order
 * of height and the order of leaving.
 */
#include "CoreScripts/BubbleChat/BubbleStack.h"

namespace quelmar::bubbles {
namespace {

constexpr double NEAR_DISTANCE = 65; // studs
constexpr double FAR_DISTANCE = 100;

struct Level {
    Dim2 size;
    Vec3 offset;
    Vec3 ownOffset; // above the user's own character
};

constexpr Level NEAR_LEVEL{Dim2::pixels(BILLBOARD_SIZE), {0, 2.5, 0}, {0, 1.5, 2}};
constexpr Level DISTANT_LEVEL{{DISTANT_STUDS.X, 0, DISTANT_STUDS.Y, 0}, {0, 3, 0}, {0, 3, 2}};

} // namespace

// Declaration order matters here: frame takes smallTalk as its child, and billboard takes anchor
// and frame. The billboard gets its size from the first push.
BubbleStack::BubbleStack(Client& client, Ref<Part> anchorPart)
    : client(client),
      anchor(std::move(anchorPart)),
      smallTalk(CreateSmallTalkBubble()),
      frame(Create<Frame>({
          prop::Name = "BillboardFrame",
          prop::Position = {0, 0, -0.5, 0},
          prop::Size = FULL_SIZE,
          prop::BackgroundTransparency = 1,
          smallTalk,
      })),
      billboard(Create<Billboard>({
          prop::Adornee = anchor,
          prop::CoreOnly = true,
          prop::Parent = client.screen.coreGui,
          frame,
      }))
{
}

void BubbleStack::push(std::string_view text, SpeechColor color, bool isOwn)
{
    bubbles.emplace_front(client, frame, text, color, isOwn);
    restack();
    SetBillboardLOD();
}

void BubbleStack::step(Seconds elapsed)
{
    if (empty() || !bubbles.back().isDue(client.tasks.now()))
        return;
    bubbles.back().fade(elapsed);
    if (bubbles.back().hasFaded())
        bubbles.pop_back();
}

void BubbleStack::SetBillboardLOD()
{
    const double distance = (anchor->Placement->Position - client.camera->Placement->Position).length();
    // At 80 studs the billboard is enabled but not near, so the "..." shows alone; at exactly 100
    // it is off.
    billboard->Enabled = distance < FAR_DISTANCE;

    const bool isNear = distance < NEAR_DISTANCE;
    const Level& level = isNear ? NEAR_LEVEL : DISTANT_LEVEL;
    const Ref<Model>& character = client.localPlayer->Character;
    billboard->Size = level.size;
    billboard->StudsOffset = character && anchor->isDescendantOf(*character) ? level.ownOffset : level.offset;
    for (const auto& child : frame->children<GuiObject>())
        child->Visible = child == smallTalk ? !isNear : isNear;
}

void BubbleStack::restack()
{
    // With bubbles 40 high the tops are 40, 94, 148 and 202; a fifth would reach 256, past 250, so
    // it and whatever is older are erased.
    double top = bubbles.front().height();
    auto older = std::next(bubbles.begin());
    for (; older != bubbles.end(); ++older) {
        top += TAIL_HEIGHT + older->height();
        if (top > BILLBOARD_SIZE.Y)
            break;
        older->raiseTo(top);
    }
    bubbles.erase(older, bubbles.end());
}

} // namespace quelmar::bubbles
