// A text that the user edits.
#pragma once

#include "platform/gui/Texts.h"
#include "platform/text/TextCaret.h"

namespace quelmar {

class TextBox : public Class<TextBox, TextObject> {
public:
    static constexpr std::string_view ClassName = "TextBox";

    TextBox();

    Property<bool> ClearsOnFocus{this, "ClearsOnFocus", true};

    ObjectEvent<> Focused{this, "Focused"};
    ObjectEvent<bool> FocusLost{this, "FocusLost"}; // true when Enter ended it

    void captureFocus();
    void releaseFocus(bool byEnter = false);
    bool hasFocus() const;

    // Editing, as the keyboard does it. Line breaks and other control characters become blanks.
    void insert(std::string_view typed);
    void edit(Key key);
    void placeCaret(Vec2 pointer);
    void showCaret(bool shown);
    // The byte of the text before which typing goes in.
    std::size_t caret() const;

    void paint(Canvas& canvas) const override;

private:
    // Where the caret goes: a byte, and the line that it stands on.
    struct CaretPlace {
        std::size_t offset = 0;
        std::size_t line = 0;
    };

    void replace(std::size_t begin, std::size_t end, std::string_view with);
    // To the byte, on the line that begins there where one line ends and the next begins.
    void moveCaret(std::size_t offset);
    void moveCaret(CaretPlace place);
    void keepCaretBetweenClusters();
    CaretPlace besideCaret(bool toTheRight) const;
    CaretPlace ontoLineBelow(CaretPlace place) const;
    LineCaret caretOn(const TextLayout::Line& line) const;
    std::size_t lineBeginningAt(std::size_t offset) const;
    std::size_t caretLine() const;
    Rect caretArea() const;
    Vec2 scrollShift() const;

    void onPropertyWritten(const PropertyBase& written) override;

    // Counted from the end, so that it stays at the end when a script replaces the text.
    std::size_t bytesAfterCaret = 0;
    // At a byte where one line ends and the next begins, the caret stands at the end of the first.
    bool caretEndsLine = false;
    bool caretIsShown = true;
};

} // namespace quelmar
