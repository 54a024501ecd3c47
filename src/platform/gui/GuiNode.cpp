#include "platform/gui/GuiNode.h"

#include "platform/gui/GuiObject.h"
#include "platform/gui/Stage.h"
#include "platform/runtime/Peer.h"
#include "platform/runtime/Scope.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace quelmar {
namespace {

constexpr double LARGEST_LENGTH = 1e9;

// From this many children on, a node keeps their places in a list of its own.
constexpr std::size_t MANY_CHILDREN = 32;

// A node that is resized again and again in one round compares its children with its new size only this many times.
constexpr int MOST_RESIZES_MEASURED_AT_ONCE = 4;

// Not a number counts as 0.
double boundedLength(double length)
{
    return length > 0 ? std::min(length, LARGEST_LENGTH) : 0;
}

} // namespace

GuiNode::GuiNode()
{
    if (const Task* task = Task::running())
        link = task->scope().tasks.peer.stageLink();
}

GuiNode::~GuiNode()
{
    for (GuiNode* child : laidOut) {
        child->above = nullptr;
        child->moor();
        child->invalidateSize();
    }
}

void GuiNode::moor() const
{
    if (GuiObject* object = asGuiObject())
        object->Position.mooring = mooring();
}

Vec2 GuiNode::positionOf(const Object& node)
{
    return static_cast<const GuiNode&>(node).position();
}

Vec2 GuiNode::sizeOf(const Object& node)
{
    return static_cast<const GuiNode&>(node).size();
}

Vec2 GuiNode::size() const
{
    if (!sizeIsValid) {
        const Vec2 measured = measure();
        cachedSize = {boundedLength(measured.X), boundedLength(measured.Y)};
        sizeIsValid = true;
        countLayout();
    }
    return cachedSize;
}

Vec2 GuiNode::position() const
{
    return above ? above->position() + offsetInParent() : offsetInParent();
}

void GuiNode::poll()
{
    AbsoluteSize.poll();
    AbsolutePosition.poll();
}

// A child measured in an area of the size that its parent now lays it out in comes out the same, and keeps all that it
// and its subtree worked out: its place in the parent's list too, which follows from its position and extent alone. So
// the first few changes in a round measure the node again at once, where it has children to compare. A later change in
// the same round leaves them all to be measured again, so that many writes cost no more than a few.
void GuiNode::invalidateSize()
{
    if (!forgetSize() || laidOut.empty())
        return;
    if (link && std::exchange(resizedIn, link->round) != link->round)
        resizes = 0;
    if (!link || resizes == MOST_RESIZES_MEASURED_AT_ONCE) {
        for (GuiNode* child : laidOut)
            child->forgetSizes();
        return;
    }
    ++resizes;
    const Vec2 area = contentSize();
    for (GuiNode* child : laidOut) {
        if (child->mayResizeIn(area))
            child->invalidateSize();
    }
}

// Leaves the size of this node and of all below it to be worked out again, measuring nothing now.
void GuiNode::forgetSizes()
{
    if (!forgetSize())
        return;
    for (GuiNode* child : laidOut)
        child->forgetSizes();
}

// False where its size was to be worked out again already, and so every size below it.
bool GuiNode::forgetSize()
{
    if (!sizeIsValid)
        return false;
    sizeIsValid = false;
    forgetExtent();
    if (link)
        changedIn = ownChangedIn = link->round; // under a node that is stamped already
    return true;
}

void GuiNode::invalidateExtent()
{
    for (GuiNode* node = this; node && node->extentIsValid; node = node->above)
        node->forgetExtent();
}

void GuiNode::forgetExtent() const
{
    extentIsValid = false;
    invalidatePlace();
}

void GuiNode::invalidatePlace() const
{
    if (above && above->places && slot < above->places->entries.size())
        above->places->markStale(slot);
}

// An entry that is up to date belongs to the node at its slot (see `ChildPlaces`); one that is stale is worked out
// afresh from the node anyway, and a hidden child is never placed, wherever it reaches.
void GuiNode::onMoved(const Dim2& position) const
{
    // Nothing inside the node changes, only where its parent draws it: the screen may take its subtree over as a whole.
    if (!above) {
        requestRedraw();
        return;
    }
    if (!above->isStampedForRedraw())
        above->requestRedrawBelow();
    movePlace(position);
    if (above->extentIsValid) // seldom, when many children move in a row
        above->invalidateExtent();
}

void GuiNode::ChildPlaces::markStale(std::size_t index)
{
    if (!std::exchange(entries[index].isStale, true))
        stale.push_back(static_cast<std::uint32_t>(index));
}

void GuiNode::ChildPlaces::forget(std::size_t index)
{
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
    spans.erase(spans.begin() + static_cast<std::ptrdiff_t>(index));
    downs.erase(downs.begin() + static_cast<std::ptrdiff_t>(index));
    std::erase_if(stale, [index](std::uint32_t each) { return each >= index; });
    for (; index < entries.size(); ++index) {
        entries[index].isStale = true;
        stale.push_back(static_cast<std::uint32_t>(index));
    }
}

const GuiNode::ChildPlaceList* GuiNode::childPlaces() const
{
    if (!places) {
        if (laidOut.size() < MANY_CHILDREN)
            return nullptr;
        places = std::make_unique<ChildPlaces>();
        places->entries.resize(laidOut.size());
        places->spans.resize(laidOut.size());
        places->downs.resize(laidOut.size());
        for (std::size_t index = 0; index < laidOut.size(); ++index) {
            laidOut[index]->slot = static_cast<std::uint32_t>(index);
            laidOut[index]->moor();
            places->stale.push_back(static_cast<std::uint32_t>(index));
        }
    }
    while (!places->stale.empty()) {
        const std::uint32_t index = places->stale.back();
        places->stale.pop_back();
        refreshPlace(index);
    }
    return places.get();
}

void GuiNode::refreshPlace(std::size_t index) const
{
    const GuiObject* child = laidOut[index]->asGuiObject();
    laidOut[index]->slot = static_cast<std::uint32_t>(index);
    laidOut[index]->moor();
    ChildPlace& entry = places->entries[index];
    entry = {};
    entry.isStale = false;
    constexpr double INFINITE = std::numeric_limits<double>::infinity();
    places->downs[index] = child ? downOf(child->Position->Y) : 0; // as a move would write it
    if (!child || !child->Visible) {
        places->spans[index] = Span::around(INFINITE, -INFINITE); // nowhere
        return;
    }
    entry.object = laidOut[index]->asGuiObject();
    entry.extent = child->extent();
    const bool isNearSpan = isNear(entry.extent.Min.Y) && isNear(entry.extent.Max.Y);
    places->spans[index] = isNearSpan ? Span::around(entry.extent.Min.Y, entry.extent.Max.Y) : Span::around(-INFINITE, INFINITE);
}

GuiNode::Span GuiNode::Span::around(double top, double bottom)
{
    Span span{static_cast<float>(top), static_cast<float>(bottom)};
    if (span.top > top)
        span.top = std::nextafter(span.top, -std::numeric_limits<float>::infinity());
    if (span.bottom < bottom)
        span.bottom = std::nextafter(span.bottom, std::numeric_limits<float>::infinity());
    return span;
}

void GuiNode::invalidateParentExtent()
{
    if (above)
        above->invalidateExtent();
}

void GuiNode::pollSubtree()
{
    if (!isWatchedBelow())
        return;
    std::vector<Ref<GuiNode>> watched;
    collectWatched(watched);
    for (const auto& node : watched)
        node->poll();
}

void GuiNode::collectWatched(std::vector<Ref<GuiNode>>& found)
{
    if (isWatched)
        found.push_back(refOf(*this));
    for (GuiNode* child : laidOut) {
        if (child->watchedInSubtree > 0)
            child->collectWatched(found);
    }
}

void GuiNode::requestRedraw() const
{
    if (!link)
        return;
    ownChangedIn = link->round;
    requestRedrawBelow();
}

void GuiNode::requestRedrawBelow() const
{
    if (!link)
        return;
    link->needsRedraw = true;
    stampChanged();
}

// Then its ancestors are stamped as well: a node is stamped from itself up. Only a change of size or of stage stamps a
// subtree from the top down, and asks for the redraw right after it, before anything in the subtree can move.
bool GuiNode::isStampedForRedraw() const
{
    return link && link->needsRedraw && changedIn == link->round;
}

// Stops at an ancestor stamped in this round already: its own ancestors were stamped with it. A node that moves
// is stamped from its new parent up, so this holds across moves too.
void GuiNode::stampChanged() const
{
    const std::uint64_t round = link->round;
    changedIn = round;
    for (const GuiNode* node = above; node && node->changedIn != round; node = node->above)
        node->changedIn = round;
}

void GuiNode::countLayout() const
{
    if (link)
        ++link->layoutCount;
}

Stage* GuiNode::stage() const
{
    return link ? link->stage : nullptr;
}

void GuiNode::joinStage(const Ref<StageLink>& newLink)
{
    if (!newLink || newLink == link)
        return;
    link = newLink;
    changedIn = ownChangedIn = link->round; // whatever another screen drew of it means nothing here
    onStageJoined();
    for (GuiNode* child : laidOut)
        child->joinStage(newLink);
}

void GuiNode::onPropertyWritten(const PropertyBase&)
{
    requestRedraw();
}

void GuiNode::afterPropertyWritten(const PropertyBase& written)
{
    if (&written == &Parent)
        pollSubtree();
}

void GuiNode::onReparented()
{
    requestRedraw();
    if (above) {
        if (const auto at = std::ranges::find(above->laidOut, this); at != above->laidOut.end()) {
            if (above->places)
                above->places->forget(static_cast<std::size_t>(at - above->laidOut.begin()));
            above->laidOut.erase(at);
        }
        above->addWatched(-watchedInSubtree);
        above->invalidateExtent();
    }
    above = dynamic_cast<GuiNode*>(Parent.operator->());
    if (above) {
        above->laidOut.push_back(this);
        if (above->places) {
            slot = static_cast<std::uint32_t>(above->places->entries.size());
            above->places->entries.emplace_back();
            above->places->spans.emplace_back();
            above->places->downs.emplace_back();
            above->places->stale.push_back(slot);
        }
        above->addWatched(watchedInSubtree);
        above->invalidateExtent();
        joinStage(above->link);
    }
    moor();
    invalidateSize();
    requestRedraw();
}

void GuiNode::onWatched()
{
    if (!std::exchange(isWatched, true))
        addWatched(1);
}

void GuiNode::onConnected(const NamedEvent& event)
{
    if (&event == &PropertyChanged) {
        hearsChanges = true;
        moor();
    }
}

void GuiNode::addWatched(int count)
{
    for (GuiNode* node = this; node && count != 0; node = node->above) {
        node->watchedInSubtree += count;
        node->moor();
    }
}

} // namespace quelmar
