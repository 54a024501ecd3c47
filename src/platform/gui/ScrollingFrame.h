// A window onto a larger canvas, with its scroll bars.
#pragma once

#include "platform/gui/GuiObject.h"

namespace quelmar {

enum class Axis { X, Y };

class ScrollingFrame : public Class<ScrollingFrame, GuiObject> {
public:
    static constexpr std::string_view ClassName = "ScrollingFrame";

    ScrollingFrame();

    Property<Dim2> CanvasSize{this, "CanvasSize", {0, 0, 2, 0}}; // relative to the frame, and never smaller than it
    Property<Vec2> CanvasPosition{this, "CanvasPosition"};       // kept within the canvas
    Property<bool> ScrollingEnabled{this, "ScrollingEnabled", true};
    Property<double> BarThickness{this, "BarThickness", 12};
    Property<std::string> BarTopImage{this, "BarTopImage", "qmrasset://textures/ui/scroll-top.png"};
    Property<std::string> BarMiddleImage{this, "BarMiddleImage", "qmrasset://textures/ui/scroll-middle.png"};
    Property<std::string> BarBottomImage{this, "BarBottomImage", "qmrasset://textures/ui/scroll-bottom.png"};

    // The largest canvas position.
    Vec2 scrollRange() const;

    // Scrolls as little as shows the area, which is in absolute pixels.
    void reveal(const Rect& area);

    // Relative to the frame's corner; empty while the bar does not show.
    Rect barTrack(Axis axis) const;
    Rect barThumb(Axis axis) const;

    // Scrolls by what a movement of the thumb stands for.
    void dragThumb(Axis axis, Vec2 movement);

    void paintBars(Canvas& canvas) const;
    bool hasBars() const override { return true; }
    Rect contentArea() const override;
    Vec2 contentSize() const override { return canvasPixels(); }

private:
    Vec2 canvasPixels() const;
    Vec2 withinRange(Vec2 position) const;

    void onPropertyWritten(const PropertyBase& written) override;
    void afterPropertyWritten(const PropertyBase& written) override;
};

} // namespace quelmar
