// The classes that scripts make most, and making one from its name for the libraries that game scripts call.
#pragma once

#include "platform/gui/Gui.h"
#include "platform/scene/Players.h"
#include "platform/tree/Bindables.h"
#include "platform/tree/Remotes.h"
#include "platform/tree/ValueObjects.h"

namespace quelmar {

// Raises an error for a class that scripts cannot make.
Ref<Object> createObject(std::string_view className);

// clang-format off
#define QUELMAR_SCRIPT_CLASSES(each) \
    each(Billboard) each(BindableEvent) each(BindableFunction) each(BoolValue) each(ClassicTool) \
    each(ConstrainedIntValue) each(ConstrainedNumberValue) each(Folder) each(Frame) each(Gradient) \
    each(ImageButton) each(ImageLabel) each(IntValue) each(Model) each(NumberValue) \
    each(ObjectValue) each(Part) each(RemoteEvent) each(RemoteFunction) each(ScreenGui) \
    each(ScrollingFrame) each(StringValue) each(Team) each(TextBox) each(TextButton) \
    each(TextLabel) each(Tool)

#define QUELMAR_PROPERTY_TYPES(each) \
    each(bool) each(int) each(double) each(std::string) each(Vec2) each(Dim2) each(Rect) each(Color)
// clang-format on

// These templates are compiled once, not in every component: that halves the time of a build.
#define QUELMAR_DECLARE_CLASS(T) extern template Ref<T> newObject<T>();
#define QUELMAR_DECLARE_PROPERTY(T) extern template class Property<T>;
QUELMAR_SCRIPT_CLASSES(QUELMAR_DECLARE_CLASS)
QUELMAR_PROPERTY_TYPES(QUELMAR_DECLARE_PROPERTY)

} // namespace quelmar
