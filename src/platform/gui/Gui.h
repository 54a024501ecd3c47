// Every GUI class, and the names by which `Create` sets their properties.
#pragma once

#include "platform/gui/Images.h"
#include "platform/gui/Roots.h"
#include "platform/gui/ScrollingFrame.h"
#include "platform/gui/TextBox.h"
#include "platform/scene/Part.h"

namespace quelmar {

QUELMAR_PROP(Visible, bool)
QUELMAR_PROP(Position, Dim2)
QUELMAR_PROP(Rotation, double)
QUELMAR_PROP(ZIndex, int)
QUELMAR_PROP(Clips, bool)
QUELMAR_PROP(BackgroundColor, quelmar::Color)
QUELMAR_PROP(BackgroundTransparency, double)
QUELMAR_PROP(BorderColor, quelmar::Color)
QUELMAR_PROP(BorderWidth, double)
QUELMAR_PROP(Skin, quelmar::Skin)
QUELMAR_PROP(Active, bool)
QUELMAR_PROP(Draggable, bool)
QUELMAR_PROP(Selectable, bool)
QUELMAR_PROP(SelectionImage, Ref<GuiObject>)

QUELMAR_PROP(AutoColor, bool)
QUELMAR_PROP(Modal, bool)
QUELMAR_PROP(Verb, std::string)

QUELMAR_PROP(Image, std::string)
QUELMAR_PROP(ImageColor, quelmar::Color)
QUELMAR_PROP(ImageTransparency, double)
QUELMAR_PROP(SliceCenter, Rect)

QUELMAR_PROP(Text, std::string)
QUELMAR_PROP(Font, quelmar::Font)
QUELMAR_PROP(FontSize, int)
QUELMAR_PROP(TextWrapped, bool)
QUELMAR_PROP(TextScaled, bool)
QUELMAR_PROP(TextAlignX, AlignX)
QUELMAR_PROP(TextAlignY, AlignY)
QUELMAR_PROP(TextDirection, ParagraphDirection)
QUELMAR_PROP(TextColor, quelmar::Color)
QUELMAR_PROP(TextTransparency, double)
QUELMAR_PROP(OutlineColor, quelmar::Color)
QUELMAR_PROP(OutlineTransparency, double)
QUELMAR_PROP(ClearsOnFocus, bool)
QUELMAR_PROP(TopColor, quelmar::Color)
QUELMAR_PROP(BottomColor, quelmar::Color)

QUELMAR_PROP(CanvasSize, Dim2)
QUELMAR_PROP(CanvasPosition, Vec2)
QUELMAR_PROP(ScrollingEnabled, bool)
QUELMAR_PROP(BarThickness, double)
QUELMAR_PROP(BarTopImage, std::string)
QUELMAR_PROP(BarMiddleImage, std::string)
QUELMAR_PROP(BarBottomImage, std::string)

QUELMAR_PROP(Enabled, bool)
QUELMAR_PROP(Adornee, Ref<Object>)
QUELMAR_PROP(StudsOffset, Vec3)
QUELMAR_PROP(ExtentsOffset, Vec3)

} // namespace quelmar
