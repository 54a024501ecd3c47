// The GUI objects that show a text.
#pragma once

#include "platform/gui/GuiObject.h"
#include "platform/text/TextLayout.h"

namespace quelmar {

enum class AlignX { Left, Center, Right };
enum class AlignY { Top, Center, Bottom };

// What a text reads back as when the engine refuses it.
inline constexpr std::string_view REFUSED_TEXT = "Label";

class Gradient;

class alignas(LINE_BYTES) TextObject : public virtual GuiObject {
    static Vec2 boundsOf(const Object& object);
    static bool fitsOf(const Object& object);

public:
    Property<std::string> Text{this, "Text", std::string(REFUSED_TEXT)};
    Property<quelmar::Font> Font{this, "Font"};
    Property<int> FontSize{this, "FontSize", 8};
    Property<bool> TextWrapped{this, "TextWrapped"}; // lines that no longer fit the height are not drawn
    Property<bool> TextScaled{this, "TextScaled"};   // wraps at the largest size that fits
    Property<AlignX> TextAlignX{this, "TextAlignX", AlignX::Center};
    Property<AlignY> TextAlignY{this, "TextAlignY", AlignY::Center};
    Property<ParagraphDirection> TextDirection{this, "TextDirection", ParagraphDirection::LeftToRight};
    Property<Color> TextColor{this, "TextColor", DEFAULT_INK};
    Property<double> TextTransparency{this, "TextTransparency"};
    Property<Color> OutlineColor{this, "OutlineColor", BLACK};
    Property<double> OutlineTransparency{this, "OutlineTransparency", 1};

    Computed<Vec2, &boundsOf> TextBounds{this, "TextBounds"}; // of all lines, also those that do not fit
    Computed<bool, &fitsOf> TextFits{this, "TextFits"};

    void paint(Canvas& canvas) const override;

protected:
    const TextLayout& layout() const;

    // The line's place, relative to the object's corner, when `shownLines` lines are drawn.
    Rect lineArea(std::size_t index, std::size_t shownLines) const;
    std::size_t shownLineCount() const;
    void paintLines(Canvas& canvas, Vec2 shift) const;

    Rect ownExtent() const override;
    void poll() override;
    void onStageJoined() override;
    void onPropertyWritten(const PropertyBase& written) override;
    void afterPropertyWritten(const PropertyBase& written) override;

private:
    friend class Gradient;

    bool shapesText(const PropertyBase& property) const;
    TextLayout layOut(Vec2 room) const;

    mutable TextLayout cachedLayout;
    mutable std::optional<Vec2> laidOutFor; // the room that the cached layout holds for
    std::weak_ptr<Gradient> gradient;
};

class TextLabel : public Class<TextLabel, TextObject> {
public:
    static constexpr std::string_view ClassName = "TextLabel";
};

class TextButton : public Class<TextButton, TextObject, GuiButton> {
public:
    static constexpr std::string_view ClassName = "TextButton";

    TextButton();
};

// As the child of a text object, shades each line of its text from top to bottom.
class Gradient : public Class<Gradient, Object> {
public:
    static constexpr std::string_view ClassName = "Gradient";

    Property<Color> TopColor{this, "TopColor", WHITE};
    Property<Color> BottomColor{this, "BottomColor", WHITE};

private:
    void onPropertyWritten(const PropertyBase& written) override;
    void onReparented() override;

    std::weak_ptr<TextObject> shaded;
};

} // namespace quelmar
