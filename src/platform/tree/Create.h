// A tree of objects as one expression: `Create<Frame>({prop::Name = "Bar", Create<TextLabel>({...})})`.
#pragma once

#include "platform/tree/Object.h"

#include <initializer_list>

namespace quelmar {

// What `prop::X = value` gives. It refers to the value, so it lives no longer than its expression.
template <class Tag, class Held>
struct Setting {
    Held value;
};

// One entry of a body: a property setting or a child. A null child is left out.
template <class T>
class Entry {
public:
    template <class Tag, class Held>
    Entry(const Setting<Tag, Held>& setting) : source(&setting), apply(&set<Tag, Held>), isPlacement(Tag::IS_PARENT)
    {
    }

    template <class Child>
    Entry(const Ref<Child>& child) : source(&child), apply(&adopt<Child>)
    {
    }

    // Applies the entries in order, the parent last, so that the parent's listeners see the finished object.
    static void applyAll(T& object, std::initializer_list<Entry> entries)
    {
        for (const bool placements : {false, true}) {
            for (const Entry& entry : entries) {
                if (entry.isPlacement == placements)
                    entry.apply(object, entry.source);
            }
        }
    }

private:
    template <class Tag, class Held>
    static void set(T& object, const void* setting)
    {
        Tag::of(object) = plain(static_cast<const Setting<Tag, Held>*>(setting)->value);
    }

    template <class Child>
    static void adopt(T& object, const void* child)
    {
        if (const auto& held = *static_cast<const Ref<Child>*>(child))
            held->Parent = object.shared_from_this();
    }

    const void* source;
    void (*apply)(T& object, const void* source);
    bool isPlacement = false;
};

// A body may be passed on to `Create` or `Set`, but never stored.
template <class T>
using Body = std::initializer_list<Entry<T>>;

// Applies a body to an existing object and returns it; this is how a shared look takes further entries.
template <class T>
Ref<T> Set(Ref<T> object, std::type_identity_t<Body<T>> body)
{
    Entry<T>::applyAll(*object, body);
    return object;
}

template <class T>
Ref<T> Create(Body<T> body = {})
{
    return Set(newObject<T>(), body);
}

// `Braced` is the type that a value written in braces has.
template <class Tag, class Braced>
struct PropertyTag {
    static constexpr bool IS_PARENT = false;

    template <class V = Braced>
    Setting<Tag, const V&> operator=(const V& value) const
    {
        return {value};
    }

    Setting<Tag, const char*> operator=(const char* text) const { return {text}; }
};

// Declares `prop::Member`, which sets the member of that name on whichever class has it.
#define QUELMAR_PROP(Member, Braced)                                                                                   \
    namespace prop {                                                                                                   \
    struct Member##Tag : PropertyTag<Member##Tag, Braced> {                                                            \
        using PropertyTag::operator=;                                                                                  \
        static auto& of(auto& object) { return object.Member; }                                                        \
    };                                                                                                                 \
    inline constexpr Member##Tag Member;                                                                               \
    }

QUELMAR_PROP(Name, std::string)
QUELMAR_PROP(Saved, bool)
QUELMAR_PROP(CoreOnly, bool)

namespace prop {
struct ParentTag : PropertyTag<ParentTag, Ref<Object>> {
    using PropertyTag::operator=;
    static constexpr bool IS_PARENT = true;
    static auto& of(Object& object) { return object.Parent; }
};
inline constexpr ParentTag Parent;
} // namespace prop

} // namespace quelmar
