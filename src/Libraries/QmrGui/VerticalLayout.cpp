// Line heights, and the stacking of objects from the top of a frame downwards.
#include "Libraries/QmrGui/Looks.h"
#include "Libraries/QmrGui/QmrGui.h"
#include "Libraries/QmrGui/Widget.h"

namespace quelmar {
namespace widgets {
namespace {

struct PadSetting {
    const char* key;
    double standard;

    // A missing key and a value that is no number both give the standard.
    double in(const Record& settings) const
    {
        const auto entry = settings.find(key);
        return entry == settings.end() ? standard : entry->second.number().value_or(standard);
    }
};

constexpr PadSetting LABEL_SIZE_PAD{"TextLabelSizePadY", 0};
constexpr PadSetting LABEL_POSITION_PAD{"TextLabelPositionPadY", 0};
constexpr PadSetting BUTTON_SIZE_PAD{"TextButtonSizePadY", 12};
constexpr PadSetting BUTTON_POSITION_PAD{"TextButtonPositionPadY", 2};

void setTop(GuiObject& object, double top)
{
    // Keeps the horizontal place. Any vertical scale is replaced by pixels, as the stack counts in
    // pixels.
    object.Position = {object.Position->X, {0, top}};
}

void setHeight(GuiObject& object, double height)
{
    object.Size = {object.Size->X, {0, height}};
}

// Makes the object as high as its text needs, plus the pad; false when the text does not fit into `room`.
bool fitToText(TextObject& text, double room, double sizePad)
{
    // The text first gets all the room, so that its bounds are measured without a tighter height
    // cutting them.
    setHeight(text, room);
    const double textHeight = text.TextBounds->Y;
    // Room of zero or less ends here too, which is what hides the texts after one that did not
    // fit.
    if (!text.TextFits || textHeight >= room)
        return false;
    // A text 14 high with the buttons' standard pad of 12 becomes 26. A negative pad cannot take
    // the height below zero.
    double height = std::max(0.0, textHeight + sizePad);
    setHeight(text, height);
    // The padded height may be too small, as with a negative pad, so it grows pixel by pixel until
    // the text fits or the room is used up.
    while (!text.TextFits && height < room)
        setHeight(text, ++height);
    return true;
}

// Moves the objects into a wrapper that fills the frame, and places them one below another in the
// order given. Each pass starts again from the top, since one changed height shifts all that
// follows.
class Stack : public Widget {
public:
    Stack(GuiObject& frame, Tasks& tasks, std::vector<Ref<GuiObject>> stacked, Ref<const Record> settings)
        : Widget(frame),
          objects(std::move(stacked)),
          settings(std::move(settings)),
          pass(tasks, guarded(&Stack::layOut))
    {
        wrapper->Parent = refOf(frame);
        for (const auto& object : objects)
            object->Parent = wrapper;
        // Later passes wait for the next frame; the first one runs at once, at the end of this
        // constructor.
        const auto layOutSoon = guarded([this] { pass.request(); });
        frame.AbsoluteSize.onChange(layOutSoon);
        frame.AncestryChanged.connect(layOutSoon);
        layOut();
    }

private:
    void layOut()
    {
        const double height = wrapper->AbsoluteSize->Y;
        double top = 0;
        for (const auto& object : objects) {
            if (const auto text = as<TextLabel>(object)) {
                top = placeText(*text, top, LABEL_SIZE_PAD, LABEL_POSITION_PAD);
            } else if (const auto textButton = as<TextButton>(object)) {
                top = placeText(*textButton, top, BUTTON_SIZE_PAD, BUTTON_POSITION_PAD);
            } else {
                // Other objects keep their own height and are only placed. `top` is already the
                // object's bottom edge when visibility is decided, so one that is partly outside
                // is hidden.
                setTop(*object, top);
                top += object->AbsoluteSize->Y;
                object->Visible = top <= height;
            }
        }
    }

    // Gives the top of the next object, which lies below the wrapper when this one did not fit.
    double placeText(TextObject& text, double top, PadSetting sizePad, PadSetting positionPad) const
    {
        const double height = wrapper->AbsoluteSize->Y;
        const double margin = positionPad.in(*settings);
        setTop(text, top + margin);
        // The room is what remains below this text's upper margin.
        const bool fits = fitToText(text, height - top - margin, sizePad.in(*settings));
        text.Visible = fits;
        // With a margin of 2 and a height of 26, a button at the top is followed by the next
        // object at 30. The other result is past the wrapper's end, so the objects that follow are
        // hidden as well.
        return fits ? top + text.AbsoluteSize->Y + 2 * margin : height + 1;
    }

    const Ref<Frame> wrapper = clearFrame("WrapperFrame", {prop::Size = FULL_SIZE});
    const std::vector<Ref<GuiObject>> objects;
    const Ref<const Record> settings;
    NextFrame pass;
};

} // namespace
} // namespace widgets

using namespace widgets;

int QmrGui::GetFontHeight(const Value& font, const Value& fontSize) const
{
    if (font.isNothing() || fontSize.isNothing())
        throw Error("Font and FontSize must be non-nil");
    const auto face = font.as<Font>();
    if (!face)
        throw Error("Unknown Font " + font.toText());
    // These two are members of Font, so the conversion above accepts them, and they have to be
    // refused by name.
    if (face == Font::Sans || face == Font::SansBold)
        throw Error(face == Font::Sans ? "Unknown Font Sans" : "Unknown Font SansBold");
    const auto size = valueAs<int>(fontSize);
    // Only the listed sizes are accepted; a number between two of them is an error and is not
    // rounded.
    if (!size || std::ranges::count(FONT_SIZES, *size) == 0)
        throw Error("Unknown FontSize");
    return lineHeight(*face, *size);
}

void QmrGui::LayoutGuiObjects(const Value& frame, const List& guiObjects, Ref<Record> settingsTable) const
{
    const auto holder = frame.object<GuiObject>();
    if (!holder)
        throw Error("Frame must be a GuiObject");
    std::vector<Ref<GuiObject>> objects;
    for (const Value& element : guiObjects) {
        // The new element is tested as it is added, so a value that is no GuiObject stops the call
        // before anything has been moved.
        if (!objects.emplace_back(element.object<GuiObject>()))
            throw Error("All elements that are layed out must be of type GuiObject");
    }

    if (!settingsTable)
        settingsTable = std::make_shared<Record>();
    // Writes the pads in use back into the caller's table, filling in missing ones and replacing
    // those that are not numbers. The Stack shares this table and reads it in each pass, so a
    // later change takes effect at the next layout.
    for (const PadSetting& pad : {LABEL_SIZE_PAD, LABEL_POSITION_PAD, BUTTON_SIZE_PAD, BUTTON_POSITION_PAD})
        (*settingsTable)[pad.key] = pad.in(*settingsTable);
    Widget::attach<Stack>(holder, client.tasks, std::move(objects), std::move(settingsTable));
}

} // namespace quelmar
