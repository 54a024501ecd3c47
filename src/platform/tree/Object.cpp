/*
 * Keeps a tree in which a parent owns its children through `childList` while a child points back
 * with a plain pointer, and tells listeners about writes and moves. Properties and events enter
 * themselves into their owner's linked lists while it is constructed; look-up by name, cloning and
 * destruction walk those lists. An assignment to `Parent` and `destroy` both end in `moveTo`,
 * which changes the links and fires the tree's events. Handlers may move or destroy objects in the
 * midst of this, so the code holds a `Ref`, walks copies and looks at the state again after
 * firing.
 */
#include "platform/tree/Object.h"

#include <utility>

namespace quelmar {

PropertyBase::PropertyBase(Object* owner, const char* name) : label(name), owner(owner)
{
    // Enters at the front, so the list runs from the last declared to the first, and a look-up
    // finds a derived class's property before a base's of the same name. Without an owner it joins
    // no list.
    if (owner)
        next = std::exchange(owner->firstProperty, this);
}

void PropertyBase::notify()
{
    if (!owner) {
        fireChanged();
        return;
    }
    owner->onPropertyWritten(*this); // fires nothing, so cannot let go of the owner
    if (!changed.hasHandlers() && !owner->PropertyChanged.hasHandlers() && !owner->actsAfterWriting(*this))
        return;
    // `shared_from_this` throws while no `Ref` holds the object, so a write in a constructor must
    // not get this far.
    const auto keepAlive = owner->shared_from_this();
    fireChanged();
    if (owner->PropertyChanged.hasHandlers())
        owner->PropertyChanged.fire(label);
    owner->afterPropertyWritten(*this);
}

void PropertyBase::fireChanged()
{
    if (!changed.hasHandlers())
        return;
    const std::tuple<> none;
    changed.dispatch(&none, owner ? owner->shared_from_this() : nullptr);
}

void PropertyBase::refuse(const Value& value) const
{
    throw Error(std::string(label) + " cannot be set to a value of the type " + std::string(value.typeName()));
}

void startWatching(Object& owner)
{
    owner.onWatched();
}

NamedEvent::NamedEvent(Object* owner, const char* name)
    : owner(owner), label(name), next(std::exchange(owner->firstEvent, this))
{
}

void NamedEvent::tellOwner()
{
    owner->onConnected(*this);
}

Connection NamedEvent::connectFunction(Function handler)
{
    tellOwner();
    // The handler gets a pointer to a tuple whose types only the derived event knows; `asValues`
    // turns it into a list.
    return handlers().add([this, handler = std::move(handler)](const void* pack) { handler(asValues(pack)); });
}

std::shared_ptr<void> NamedEvent::lockOwner() const
{
    return owner->shared_from_this();
}

Object* ParentProperty::operator->() const
{
    return owner->parent;
}

Ref<Object> ParentProperty::get() const
{
    return owner->parent ? owner->parent->shared_from_this() : nullptr;
}

ParentProperty& ParentProperty::operator=(const Ref<Object>& parent)
{
    // A destroyed object ignores the assignment silently. `destroy` sets that flag first and so
    // has to call `moveTo` itself.
    if (!owner->destroyed)
        owner->moveTo(Ref<Object>(parent)); // a copy: a handler may overwrite the caller's variable
    return *this;
}

Value ParentProperty::read() const
{
    return get();
}

void ParentProperty::write(const Value& value)
{
    const auto parent = valueAs<Ref<Object>>(value);
    if (!parent)
        refuse(value);
    *this = *parent;
}

Object::~Object()
{
    // Children that others still hold outlive this object, and their plain pointers would dangle.
    // No event fires here.
    for (const auto& child : childList)
        child->parent = nullptr;
}

std::vector<Ref<Object>> Object::descendants() const
{
    std::vector<Ref<Object>> found;
    // A stack, filled in reverse so that the first child is popped first. With children A and B,
    // and A1 under A, it goes from [B, A] to [B, A1] to [B], which gives A, A1, B.
    std::vector<Ref<Object>> ahead(childList.rbegin(), childList.rend());
    while (!ahead.empty()) {
        const auto& below = found.emplace_back(std::move(ahead.back()))->childList;
        ahead.pop_back();
        ahead.insert(ahead.end(), below.rbegin(), below.rend());
    }
    return found;
}

Ref<Object> Object::firstNamed(std::string_view name, Search search) const
{
    for (const auto& child : childList) {
        if (child->Name.get() == name)
            return child;
    }
    // Direct children come first, then each child's whole subtree in turn: a match deep under the
    // first child wins over a grandchild under the second.
    if (search == Search::Descendants) {
        for (const auto& child : childList) {
            if (auto found = child->firstNamed(name, search))
                return found;
        }
    }
    return nullptr;
}

bool Object::isDescendantOf(const Object& ancestor) const
{
    for (const Object* above = parent; above; above = above->parent) {
        if (above == &ancestor)
            return true;
    }
    return false;
}

bool Object::isLive() const
{
    return parent ? parent->isLive() : isLiveRoot();
}

Ref<Object> Object::cloneObject() const
{
    auto copy = makeBlank();
    // Pairs the properties by position, which holds because `makeBlank` gives the same class,
    // whose members enter themselves in the same order.
    for (PropertyBase *from = firstProperty, *to = copy->firstProperty; from; from = from->next, to = to->next)
        to->copyFrom(*from);
    for (const auto& child : childList)
        child->cloneObject()->Parent = copy;
    return copy;
}

void Object::destroy()
{
    // Set before anything fires, so that a handler that calls `destroy` again returns here and
    // none can put the object back into the tree.
    if (std::exchange(destroyed, true))
        return;
    const auto keepAlive = shared_from_this();
    Destroying.fire();
    moveTo(nullptr);
    onDestroyed();
    // After the move, so that handlers still hear of the removal.
    for (NamedEvent* each = firstEvent; each; each = each->next)
        each->handlers().disconnectAll();
    for (PropertyBase* each = firstProperty; each; each = each->next) {
        each->changed.disconnectAll();
        each->release();
    }
    destroyChildren();
}

void Object::destroyChildren()
{
    // A copy, since each child erases itself from `childList`.
    for (const auto& child : children())
        child->destroy();
}

PropertyBase& Object::property(std::string_view name) const
{
    for (PropertyBase* each = firstProperty; each; each = each->next) {
        if (each->name() == name)
            return *each;
    }
    throw Error(std::string(name) + " is not a property of " + std::string(className()));
}

std::vector<PropertyBase*> Object::properties() const
{
    std::vector<PropertyBase*> all;
    for (PropertyBase* each = firstProperty; each; each = each->next)
        all.push_back(each);
    return all;
}

NamedEvent& Object::event(std::string_view name) const
{
    for (NamedEvent* each = firstEvent; each; each = each->next) {
        if (each->name() == name)
            return *each;
    }
    throw Error(std::string(name) + " is not an event of " + std::string(className()));
}

void Object::moveTo(const Ref<Object>& newParent)
{
    const auto self = shared_from_this();
    // A handler of descendant-removing may move the object itself; that move is not announced a second time.
    if (parent && parent != newParent.get() && !std::exchange(leaving, true)) {
        announceToAncestors(&Object::DescendantRemoving, newParent);
        leaving = false;
    }
    // Checked after the announcement, whose handlers may have already moved the object there or
    // destroyed it.
    if (parent == newParent.get() || (destroyed && newParent))
        return;
    // A loop would leave the walks up through the parents without an end. `isDescendantOf` does
    // not count the object itself, hence the first test.
    if (newParent && (newParent == self || newParent->isDescendantOf(*this)))
        throw Error(Name.get() + " cannot be put inside itself");

    const auto oldParent = Parent.get();
    if (oldParent)
        std::erase(oldParent->childList, self);
    parent = newParent.get();
    if (newParent)
        newParent->childList.push_back(self);
    onReparented();

    if (oldParent)
        oldParent->ChildRemoved.fire(self);
    // A handler of `ChildRemoved` may have moved the object on. If it went from A to B and is now
    // in C, the inner move has told C, and B is not told.
    if (newParent && parent == newParent.get()) {
        newParent->ChildAdded.fire(self);
        announceToAncestors(&Object::DescendantAdded, oldParent);
    }
    announceAncestry(self, newParent);
    Parent.notify();
}

// Tells each ancestor of this object and all below it, except the ancestors that also hold `stopAbove`:
// a move inside an object neither adds nor removes a descendant of it.
void Object::announceToAncestors(ObjectEvent<Ref<Object>> Object::*event, const Ref<Object>& stopAbove)
{
    for (auto above = Parent.get(); above; above = above->Parent.get()) {
        if (!((*above).*event).hasHandlers())
            continue;
        // Every ancestor further up holds `stopAbove` too, so the walk ends. In a move from
        // World/A to World/B, A hears of it and World does not.
        if (stopAbove && (stopAbove == above || stopAbove->isDescendantOf(*above)))
            return;
        // Listed before firing, since a handler may change what lies below.
        const auto below = descendants();
        ((*above).*event).fire(shared_from_this());
        for (const auto& descendant : below)
            ((*above).*event).fire(descendant);
    }
}

void Object::announceAncestry(const Ref<Object>& moved, const Ref<Object>& newParent)
{
    AncestryChanged.fire(moved, newParent);
    for (const auto& child : std::vector(childList))
        child->announceAncestry(moved, newParent);
}

} // namespace quelmar
