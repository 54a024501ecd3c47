/*
 * Filters the inventory while the player types. Each change of the box's text either shows the
 * ranked matches or, when the box is empty, brings the whole inventory back. The placeholder is
 * real text in the box, so the handlers compare with `SEARCH_TEXT` to tell it from a query. The
 * clear button is raised while results show and sunk when they are cleared.
 */
#include "Modules/BackpackScript/Search.h"

#include "Modules/BackpackScript/SearchTerms.h"

namespace quelmar::backpack {
namespace {

constexpr double SEARCH_BUFFER = 5;
constexpr double SEARCH_WIDTH = 200;
// This comes to 190 by 30, which leaves 20 for the clear button's side.
constexpr Vec2 FRAME_SIZE{SEARCH_WIDTH - 2 * SEARCH_BUFFER, INVENTORY_HEADER_SIZE - 2 * SEARCH_BUFFER};
constexpr double CLEAR_BUTTON_SIZE = FRAME_SIZE.Y - 2 * SEARCH_BUFFER;
constexpr int SEARCH_FONT_SIZE = 24;
constexpr const char* SEARCH_TEXT = "   Search";
constexpr Color SEARCH_BACKGROUND_COLOR = Color::grey(0.37);
constexpr double SEARCH_BACKGROUND_FADE = 0.15;

// The clear button never hides, since it frees the pointer while the inventory is open. It lies under the box instead.
constexpr int SUNKEN_LEVEL = 0;
constexpr int RAISED_LEVEL = 3;

// The box does not clear itself on focus, since that would wipe a query the player comes back to.
// The `Focused` handler removes the placeholder alone.
Ref<TextBox> makeBox()
{
    return makePlain<TextBox>("TextBox", {
                                             prop::Text = SEARCH_TEXT,
                                             prop::FontSize = SEARCH_FONT_SIZE,
                                             prop::TextAlignX = AlignX::Left,
                                             prop::ClearsOnFocus = false,
                                         });
}

Ref<TextButton> makeClearButton()
{
    return makePlain<TextButton>(
        "X", {
                 prop::Position = {1, -CLEAR_BUTTON_SIZE - 2 * SEARCH_BUFFER, 0.5, -CLEAR_BUTTON_SIZE / 2},
                 prop::Size = {0, CLEAR_BUTTON_SIZE, 0, CLEAR_BUTTON_SIZE},
                 prop::ZIndex = SUNKEN_LEVEL,
                 prop::BackgroundColor = SEARCH_BACKGROUND_COLOR,
                 prop::BackgroundTransparency = 0,
                 prop::Text = "x",
                 prop::FontSize = SEARCH_FONT_SIZE,
                 prop::TextColor = SLOT_EQUIP_COLOR,
                 prop::TextAlignY = AlignY::Bottom,
             });
}

Ref<Frame> makeFrame()
{
    return makePlain<Frame>("Search", {
                                          prop::Position = {1, -FRAME_SIZE.X - SEARCH_BUFFER, 0, SEARCH_BUFFER},
                                          prop::Size = Dim2::pixels(FRAME_SIZE),
                                          prop::BackgroundColor = SEARCH_BACKGROUND_COLOR,
                                          prop::BackgroundTransparency = SEARCH_BACKGROUND_FADE,
                                      });
}

// Name and tip weigh the same, and a word found in both counts twice: `sword` scores 2 for a tool
// named Sword with the tip `A sharp sword`.
int CheckTerms(const SearchTerms& terms, const CarriedTool& tool)
{
    return terms.score(tool.Name.get()) + terms.score(tipOf(tool));
}

} // namespace

Search::Search(InputService& input, const Frames& frames, Slots& slots)
    : slots(slots),
      box(makeBox()),
      clearButton(makeClearButton()),
      frame(Set(makeFrame(), {box, clearButton, prop::Parent = frames.inventory}))
{
    box->Focused.connect([this] {
        if (box->Text == SEARCH_TEXT)
            box->Text = "";
    });
    // Connected after the box has been given its placeholder, which is therefore not taken for
    // typing.
    box->Text.onChange(this, &Search::textChanged);
    box->FocusLost.connect(this, &Search::focusLost);
    clearButton->Clicked.connect(this, &Search::reset);

    const auto hideFromGamepad = [this](InputType last) { frame->Visible = last != InputType::Gamepad1; };
    input.LastInputType.onChange(hideFromGamepad);
    // The connection reports later changes only, so the present input type is applied by hand.
    hideFromGamepad(input.LastInputType);
}

void Search::reset()
{
    // Putting the placeholder back does not clear the results, because `textChanged` passes over
    // that text.
    clearResults();
    box->Text = SEARCH_TEXT;
}

void Search::inventoryToggled(bool open)
{
    clearButton->Modal = open;
    // Closing drops the query, so the next opening starts with the whole inventory.
    if (!open)
        reset();
}

void Search::textChanged()
{
    if (box->Text->empty())
        clearResults();
    else if (box->Text != SEARCH_TEXT)
        run();
}

// Enter runs the search at once. Leaving in another way keeps a typed query and its results, and
// only an empty box gets its placeholder back.
void Search::focusLost(bool byEnter)
{
    if (byEnter)
        run();
    else if (box->Text->empty())
        box->Text = SEARCH_TEXT;
}

// The best score first; equal scores keep the order of their slots.
void Search::run()
{
    const SearchTerms terms(box->Text.get());
    std::multimap<int, Ref<Slot>, std::greater<>> ranking;
    for (const auto& slot : slots.inventory()) {
        // The tool is dereferenced unchecked, so `inventory` must yield filled slots only. A score
        // of 0 means that no word was found, and the slot is left out.
        if (const int score = CheckTerms(terms, *slot->tool()); score > 0)
            ranking.emplace(score, slot);
    }

    // Slots 11, 12 and 13 with scores 1, 3 and 1 come out as 12, 11, 13.
    std::vector<Ref<Slot>> results;
    for (const auto& [score, slot] : ranking)
        results.push_back(slot);
    slots.showResults(results);
    clearButton->ZIndex = RAISED_LEVEL;
}

void Search::clearResults()
{
    slots.clearResults();
    clearButton->ZIndex = SUNKEN_LEVEL;
}

} // namespace quelmar::backpack
