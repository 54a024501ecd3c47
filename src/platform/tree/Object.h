// The node of the object tree: a name, properties, events and children.
#pragma once

#include "platform/runtime/Error.h"
#include "platform/tree/Property.h"

namespace quelmar {

// The side of an object's event that look-up by name sees.
class NamedEvent {
public:
    std::string_view name() const { return label; }

    // Connects a function that gets the arguments as values.
    Connection connectFunction(Function handler);

protected:
    NamedEvent(Object* owner, const char* name);
    ~NamedEvent() = default;

    // That a handler is about to be connected.
    void tellOwner();

    virtual EventBase& handlers() = 0;
    virtual List asValues(const void* arguments) const = 0;
    std::shared_ptr<void> lockOwner() const;

private:
    friend class Object;

    Object* owner;
    const char* label;
    NamedEvent* next;
};

// An event of an object. Its handlers keep the object alive while they run and are dropped when it is destroyed. Its
// owner is told of each handler connected, whichever way (see `Object::onConnected`), so the event is no `Event` to
// others: one could connect through that unseen.
template <class... Args>
class ObjectEvent final : protected Event<Args...>, public NamedEvent {
public:
    ObjectEvent(Object* owner, const char* name) : NamedEvent(owner, name) {}

    using EventBase::disconnectAll;
    using EventBase::hasHandlers;
    using Event<Args...>::fireTo;

    // A handler, or an object and its method.
    template <class... Arguments>
    Connection connect(Arguments&&... arguments)
    {
        tellOwner();
        return Event<Args...>::connect(std::forward<Arguments>(arguments)...);
    }

    auto wait()
    {
        tellOwner();
        return Event<Args...>::wait();
    }

    void fire(const Args&... args) const
    {
        if (!this->hasHandlers())
            return;
        const std::tuple<Args...> pack(args...);
        this->dispatch(&pack, lockOwner());
    }

private:
    EventBase& handlers() override { return *this; }

    List asValues(const void* arguments) const override
    {
        const auto toList = [](const Args&... args) { return List{Value(args)...}; };
        return std::apply(toList, *static_cast<const std::tuple<Args...>*>(arguments));
    }
};

// An object's place in the tree. Assigning moves the object; null takes it out.
class ParentProperty final : public PropertyBase {
public:
    explicit ParentProperty(Object* owner) : PropertyBase(owner, "Parent") {}

    Ref<Object> get() const;
    Object* operator->() const;
    explicit operator bool() const { return operator->() != nullptr; }
    ParentProperty& operator=(const Ref<Object>& parent);

    friend bool operator==(const ParentProperty& parent, const Ref<Object>& other) { return parent.get() == other; }

    Value read() const override;
    void write(const Value& value) override;
};

// Objects are always held by `Ref`; a parent holds its children.
class Object : public std::enable_shared_from_this<Object> {
    // Declared first: every property and event below enters itself into these lists.
    PropertyBase* firstProperty = nullptr;
    NamedEvent* firstEvent = nullptr;

public:
    Object(const Object&) = delete;
    virtual ~Object();

    Property<std::string> Name{this, "Name"};
    ParentProperty Parent{this};
    Property<bool> Saved{this, "Saved", true}; // with the place
    Property<bool> CoreOnly{this, "CoreOnly"}; // the lock against game scripts, which the engine enforces

    ObjectEvent<Ref<Object>> ChildAdded{this, "ChildAdded"};
    ObjectEvent<Ref<Object>> ChildRemoved{this, "ChildRemoved"}; // the child has its new parent by then
    ObjectEvent<Ref<Object>> DescendantAdded{this, "DescendantAdded"};
    ObjectEvent<Ref<Object>> DescendantRemoving{this, "DescendantRemoving"}; // before it is unlinked
    // This object or an ancestor was moved: the moved object and its new parent.
    ObjectEvent<Ref<Object>, Ref<Object>> AncestryChanged{this, "AncestryChanged"};
    // The name of a written property. Computed properties have only their own `onChange`.
    ObjectEvent<std::string_view> PropertyChanged{this, "PropertyChanged"};
    ObjectEvent<> Destroying{this, "Destroying"};

    virtual std::string_view className() const = 0;

    // A copy of the list, so that it can be walked across waits and events; with `T`, only the children of that class.
    template <class T = Object>
    std::vector<Ref<T>> children() const
    {
        std::vector<Ref<T>> found;
        for (const auto& child : childList) {
            if (auto typed = std::dynamic_pointer_cast<T>(child))
                found.push_back(std::move(typed));
        }
        return found;
    }

    std::size_t childCount() const { return childList.size(); }

    // Parents before their children, in child order.
    std::vector<Ref<Object>> descendants() const;

    // The first child of that name; null when there is none or it is no `T`.
    template <class T = Object>
    Ref<T> findChild(std::string_view name) const
    {
        return std::dynamic_pointer_cast<T>(firstNamed(name, Search::Children));
    }

    template <class T = Object>
    Ref<T> findDescendant(std::string_view name) const
    {
        return std::dynamic_pointer_cast<T>(firstNamed(name, Search::Descendants));
    }

    template <class T>
    Ref<T> findChildOfClass() const
    {
        const auto found = children<T>();
        return found.empty() ? nullptr : found.front();
    }

    template <class T>
    Ref<T> findAncestorOfClass() const
    {
        for (Object* above = parent; above; above = above->parent) {
            if (auto* typed = dynamic_cast<T*>(above))
                return {above->shared_from_this(), typed};
        }
        return nullptr;
    }

    // Waits, without a time limit, until `findChild` gives an object.
    template <class T = Object>
    Ref<T> waitForChild(const std::string& name)
    {
        const auto keepAlive = shared_from_this();
        while (!findChild<T>(name))
            ChildAdded.wait();
        return findChild<T>(name);
    }

    bool isDescendantOf(const Object& ancestor) const;

    // Whether the object lies in the world or in a client's core GUI.
    bool isLive() const;

    // Copies the properties and the children, never the connections. The copy has no parent.
    Ref<Object> cloneObject() const;

    // Takes the object out of the tree for good, with its children and connections. Harmless twice.
    void destroy();
    void destroyChildren();
    bool isDestroyed() const { return destroyed; }

    // Look-up by name; each raises an error when the class has no such member.
    PropertyBase& property(std::string_view name) const;
    NamedEvent& event(std::string_view name) const;
    std::vector<PropertyBase*> properties() const;

protected:
    Object() = default;

    virtual Ref<Object> makeBlank() const = 0;
    virtual bool isLiveRoot() const { return false; }

    // What a class does about a change. These run before any listener and fire nothing.
    virtual void onPropertyWritten(const PropertyBase&) {}
    virtual void onReparented() {}
    virtual void onWatched() {}
    // A handler is about to be connected to one of its events.
    virtual void onConnected(const NamedEvent&) {}

    // Runs after the listeners of a written property (`Parent` included), and may fire events.
    virtual void afterPropertyWritten(const PropertyBase&) {}
    // False only where `afterPropertyWritten` has nothing to do for this write: then a write that nobody listens to
    // ends with `onPropertyWritten`, and need not keep its object alive.
    virtual bool actsAfterWriting(const PropertyBase&) const { return true; }
    virtual void onDestroyed() {}

private:
    friend class NamedEvent;
    friend class ParentProperty;
    friend class PropertyBase;
    friend void startWatching(Object& owner);

    enum class Search { Children, Descendants };

    Ref<Object> firstNamed(std::string_view name, Search search) const;
    void moveTo(const Ref<Object>& newParent);
    void announceToAncestors(ObjectEvent<Ref<Object>> Object::*event, const Ref<Object>& stopAbove);
    void announceAncestry(const Ref<Object>& moved, const Ref<Object>& newParent);

    Object* parent = nullptr;
    std::vector<Ref<Object>> childList;
    bool destroyed = false;
    bool leaving = false;
};

template <class T>
Ref<T> newObject()
{
    return std::make_shared<T>();
}

// The base of a class that can be made: `class Frame : public Class<Frame, GuiObject>`, with a `ClassName` constant.
template <class Self, class... Bases>
class Class : public Bases... {
public:
    Class() { this->Name.setQuietly(std::string(Self::ClassName)); }

    std::string_view className() const override { return Self::ClassName; }

private:
    Ref<Object> makeBlank() const override { return newObject<Self>(); }
};

// The object as a `T`; null when it is of another class.
template <class T, class From>
Ref<T> as(const Ref<From>& object)
{
    return std::dynamic_pointer_cast<T>(object);
}

template <std::derived_from<Object> T>
Ref<T> refOf(T& object)
{
    return {object.shared_from_this(), &object};
}

template <class T>
Ref<T> clone(const Ref<T>& original)
{
    return as<T>(original->cloneObject());
}

class Folder : public Class<Folder, Object> {
public:
    static constexpr std::string_view ClassName = "Folder";
};

} // namespace quelmar
