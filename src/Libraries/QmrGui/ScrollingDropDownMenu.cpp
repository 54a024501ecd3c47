// The drop-down whose list slides open below its header and can be given anew.
#include "Libraries/QmrGui/Looks.h"
#include "Libraries/QmrGui/QmrGui.h"
#include "Libraries/QmrGui/Widget.h"

namespace quelmar {
namespace widgets {
namespace {

// Shows a header that slides a list of entries open and shut, and reports the entry picked.
// `createList` replaces the list and its background as a pair, and until its first call both are
// null, so code reachable from outside checks `list` first. `isOpen` changes as soon as a slide
// starts, while the visibility of a closing list follows when the slide ends. A pick closes the
// menu before the callback runs.
constexpr double ROW_HEIGHT = 24;
constexpr std::size_t MAX_ROWS = 6;
constexpr double BACKGROUND_MARGIN = 8;
constexpr double BAR_THICKNESS = 6;
constexpr Color INK = Color::grey(0.5);
constexpr Motion SLIDE{Curve::Sine, Ease::InOut, 0.15};

// The height also serves the canvas and the closed state: 3 rows give 72, and a closed list
// shrinks to one row, 24.
constexpr Dim2 listSize(std::size_t rows)
{
    return {1, -16, 0, ROW_HEIGHT * static_cast<double>(rows)};
}

void lightEntry(TextButton& entry, bool isLit)
{
    entry.TextColor = isLit ? WHITE : INK;
    entry.BackgroundColor = isLit ? Color::grey(0.75) : WHITE;
}

class SlidingMenu : public Widget {
public:
    SlidingMenu(Frame& frame, QmrGui::OnSelect onSelect, int baseZ);

    ScrollingDropDownMenu face();

private:
    void createList(const std::vector<std::string>& texts);
    void addEntry(const std::string& text, std::size_t row);
    void updateZIndex(int base);

    void toggle();
    void open();
    void close(const Motion& motion);
    void reset();
    void pick(TextButton& entry);
    void setListVisible(bool isVisible);

    Frame& frame;
    const QmrGui::OnSelect onSelect;
    const int baseZ;
    Ref<ImageLabel> arrow;
    Ref<TextButton> header;
    Ref<ScrollingFrame> list; // null, like the background, until the first list is given
    Ref<TextButton> background;
    // The rows visible when open, at most `MAX_ROWS`. Zero means there is nothing to open, be it
    // for want of a list or of entries.
    std::size_t rowCount = 0;
    bool isOpen = false;
};

SlidingMenu::SlidingMenu(Frame& frame, QmrGui::OnSelect onSelect, int baseZ)
    : Widget(frame), frame(frame), onSelect(std::move(onSelect)), baseZ(baseZ)
{
    arrow = picture("DropDownIcon", DROP_DOWN_ARROW_IMAGE,
                    {prop::Position = {1, -17, 0.5, -6}, prop::Size = {0, 16, 0, 12}});
    header = button("CurrentSelectionName", Font::SansBold, 18,
                    {
                        prop::Text = NOTHING_CHOSEN,
                        prop::TextColor = INK,
                        prop::TextAlignX = AlignX::Left,
                        prop::TextWrapped = true,
                        prop::Skin = Skin::DropDownButton,
                        prop::BackgroundTransparency = 1,
                        prop::Size = FULL_SIZE,
                        prop::Parent = refOf(frame),
                        arrow,
                    });
    // No list exists yet, so this reaches only the header and the arrow.
    updateZIndex(baseZ);
    header->Clicked.connect(guarded(&SlidingMenu::toggle));
}

ScrollingDropDownMenu SlidingMenu::face()
{
    // The guarded function hands its answer back through a reference, so false stands if it leaves
    // the answer unset.
    const auto isOpenNow = [read = guarded([this](bool& answer) { answer = isOpen; })] {
        bool answer = false;
        read(answer);
        return answer;
    };
    return {
        .Frame = refOf(frame),
        .CurrentSelectionButton = header,
        .IsOpen = isOpenNow,
        .Close = guarded([this] { close(SLIDE); }),
        .Reset = guarded(&SlidingMenu::reset),
        .SetVisible = guarded([this](bool isVisible) { frame.Visible = isVisible; }),
        .UpdateZIndex = guarded(&SlidingMenu::updateZIndex),
        .SetActive = guarded([this](bool isActive) { header->Active = isActive; }),
        .SetSelectionText = guarded([this](const std::string& text) { header->Text = text; }),
        .CreateList = guarded(&SlidingMenu::createList),
    };
}

void SlidingMenu::createList(const std::vector<std::string>& texts)
{
    header->Text = NOTHING_CHOSEN;
    // The background is made and destroyed together with the list, so one check covers both. The
    // old entries are children of the list and go with it.
    if (list) {
        list->destroy();
        background->destroy();
    }
    // Eight texts give 6 visible rows: a window of 144 over a canvas of 192, which then scrolls.
    rowCount = std::min(texts.size(), MAX_ROWS);
    list = Create<ScrollingFrame>({
        prop::Name = "ListMenu",
        prop::BackgroundTransparency = 1,
        prop::BorderWidth = 0,
        prop::Active = true,
        prop::Visible = false,
        prop::Position = {0, 12, 0, 32},
        prop::Size = listSize(1),
        prop::CanvasSize = Dim2({}, listSize(texts.size()).Y),
        prop::BarThickness = 0,
        prop::ZIndex = baseZ + 2,
        prop::Parent = refOf(frame),
    });
    background = blankButton("ScrollingBackground", {
                                                        prop::BackgroundColor = WHITE,
                                                        prop::Skin = Skin::DropDownButton,
                                                        prop::AutoColor = false,
                                                        prop::Visible = false,
                                                        prop::Position = {0, 0, 0, 28},
                                                        prop::Size = {1, 0, 0, header->AbsoluteSize->Y},
                                                        prop::ZIndex = baseZ + 1,
                                                        prop::Parent = refOf(frame),
                                                    });
    for (std::size_t row = 0; row < texts.size(); ++row)
        addEntry(texts[row], row);
}

void SlidingMenu::addEntry(const std::string& text, std::size_t row)
{
    // The parent keeps the entry alive after the temporary reference ends, which is what lets the
    // handlers below hold it by plain reference.
    TextButton& entry = *button(text, Font::Sans, 18,
                                {
                                    prop::Text = text,
                                    prop::TextAlignX = AlignX::Left,
                                    prop::BorderWidth = 0,
                                    prop::AutoColor = false,
                                    prop::Position = {0, 0, 0, ROW_HEIGHT * static_cast<double>(row)},
                                    prop::Size = {1, 0, 0, ROW_HEIGHT},
                                    prop::ZIndex = baseZ + 4,
                                    prop::Parent = list,
                                });
    lightEntry(entry, false);
    followHover(entry, [&entry](bool isOver) { lightEntry(entry, isOver); });
    entry.Clicked.connect(guarded([this, &entry] { pick(entry); }));
}

// Uses the same steps as `createList` and `addEntry`, and they must be kept alike. A base of 10
// puts the header at 10, the background at 11, the list at 12 and the entries at 14.
void SlidingMenu::updateZIndex(int base)
{
    header->ZIndex = base;
    arrow->ZIndex = base;
    if (!list)
        return;
    background->ZIndex = base + 1;
    list->ZIndex = base + 2;
    for (const auto& entry : list->children<GuiObject>())
        entry->ZIndex = base + 4;
}

void SlidingMenu::toggle()
{
    // The check on `rowCount` also protects `open`, which uses the list without testing for null.
    if (!header->Active || rowCount == 0)
        return;
    if (isOpen)
        close(SLIDE);
    else
        open();
}

void SlidingMenu::open()
{
    isOpen = true;
    arrow->Rotation = 180;
    // Shown before the slide starts, or the growth would not be seen.
    setListVisible(true);
    const Dim2 size = listSize(rowCount);
    // The background ends a little below the list: 6 rows make the list 144 high and the
    // background 152. The scroll bar appears only once the list has its full size.
    background->tweenSize({1, 0, 0, size.Y.Offset + BACKGROUND_MARGIN}, SLIDE);
    list->tweenSize(size, SLIDE, guarded([this] { list->BarThickness = BAR_THICKNESS; }));
}

void SlidingMenu::close(const Motion& motion)
{
    isOpen = false;
    arrow->Rotation = 0;
    // The caller may close the menu before it has given any list.
    if (!list)
        return;
    list->BarThickness = 0;
    background->tweenSize({1, 0, 0, header->AbsoluteSize->Y}, motion);
    // Reads `isOpen` when the slide ends instead of assuming false, so a menu opened again in the
    // meantime stays visible.
    list->tweenSize(listSize(1), motion, guarded([this] { setListVisible(isOpen); }));
}

// Hides the list directly, without relying on the callback at the end of the slide.
void SlidingMenu::reset()
{
    close(AT_ONCE);
    if (list)
        setListVisible(false);
}

void SlidingMenu::pick(TextButton& entry)
{
    // Copied because the callback may supply a new list, which destroys this entry and its text.
    const std::string text = entry.Text;
    header->Text = text;
    close(SLIDE);
    entry.Font = Font::Sans;
    // The pointer is still over the entry at the click, so the highlight is removed by hand.
    lightEntry(entry, false);
    // Comes last: nothing after it touches the entry, which may no longer exist, and the callback
    // finds the header already updated and the menu closing.
    onSelect(text);
}

// Needs a list. `open` is covered by the row count, and `close` and `reset` test for it
// themselves.
void SlidingMenu::setListVisible(bool isVisible)
{
    list->Visible = isVisible;
    background->Visible = isVisible;
}

} // namespace
} // namespace widgets

using namespace widgets;

ScrollingDropDownMenu QmrGui::CreateScrollingDropDownMenu(OnSelect onSelectedCallback, const Dim2& size,
                                                          const Dim2& position, int baseZ) const
{
    const auto frame = clearFrame("DropDownMenuFrame", {prop::Position = position, prop::Size = size});
    return Widget::attach<SlidingMenu>(frame, std::move(onSelectedCallback), baseZ).face();
}

} // namespace quelmar
