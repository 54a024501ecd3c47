/*
 * Compiles the templates that the header declares `extern`, and finds a class by name in a table
 * built from the same macro list. A class added to that list gets both its template and its table
 * entry.
 */
#include "platform/Classes.h"

namespace quelmar {

#define QUELMAR_DEFINE_CLASS(T) template Ref<T> newObject<T>();
#define QUELMAR_DEFINE_PROPERTY(T) template class Property<T>;
QUELMAR_SCRIPT_CLASSES(QUELMAR_DEFINE_CLASS)
QUELMAR_PROPERTY_TYPES(QUELMAR_DEFINE_PROPERTY)

namespace {

struct Maker {
    std::string_view className;
    Ref<Object> (*make)();
};

// The lambda captures nothing, so it converts to a plain function pointer and the table can be a
// constant.
#define QUELMAR_MAKER(T) Maker{T::ClassName, []() -> Ref<Object> { return newObject<T>(); }},
constexpr Maker MAKERS[]{QUELMAR_SCRIPT_CLASSES(QUELMAR_MAKER)};

} // namespace

Ref<Object> createObject(std::string_view className)
{
    const auto* maker = std::ranges::find(MAKERS, className, &Maker::className);
    if (maker == std::end(MAKERS))
        throw Error("An object of the class \"" + std::string(className) + "\" cannot be made");
    return maker->make();
}

} // namespace quelmar
