// The gallery's pages of whole windows: dialogs, the tutorial, the building panels, progress and plug-in windows.
#include "games/widgets/Gallery.h"
#include "platform/scene/TerrainCodes.h"

namespace quelmar::host::gallery {
namespace {

constexpr double ACTION_PITCH = 108;  // a button and the gap after it
constexpr double ACTIONS_HEIGHT = 40; // the row of buttons and the gap below it

// A row of buttons along the top of the card, filled from the left.
void addAction(const Ref<Frame>& card, const std::string& name, const Job& onClick)
{
    // The number of buttons already there gives the place: the third lands at 108 * 2 = 216 px.
    // Another TextButton put directly into the card would count as well.
    const auto count = static_cast<double>(card->children<TextButton>().size());
    action(name, onClick, {prop::Position = {0, ACTION_PITCH * count, 0, 0}, prop::Parent = card});
}

// Turns the row into a column at the card's left edge, and gives what is beside it the card's whole height.
void standActionsBeside(const Ref<Frame>& card, const Ref<GuiObject>& beside)
{
    // The buttons keep their order and stand 40 px apart: at 0, 40, 80 and so on.
    for (double top = 0; const auto& button : card->children<TextButton>()) {
        button->Position = {0, 0, 0, top};
        top += ACTIONS_HEIGHT;
    }
    Set(beside, {prop::Position = {0, ACTION_PITCH, 0, 0}, prop::Size = {1, -ACTION_PITCH, 1, 0}});
}

// Nested lists are flattened in place: {"a", {"b", "c"}} becomes "a, b, c". An empty list gives an
// empty text.
std::string joined(const List& values)
{
    std::string line;
    for (const Value& value : values)
        line += (line.empty() ? "" : ", ") + (value.list() ? joined(*value.list()) : value.toText());
    return line;
}

struct DialogSample {
    const char* style;
    const char* title;
    const char* message;
    std::vector<std::string> answers;
};

void openDialog(const Page& page, const Ref<Frame>& card, const DialogSample& sample)
{
    // Looks the dialog up by name when called, because the buttons have to be made before the
    // dialog that holds them. With no dialog open it does nothing.
    const auto close = [card] {
        if (const auto dialog = card->findChild("MessageDialog"))
            dialog->destroy();
    };
    std::vector<QmrGui::Button> buttons;
    for (const std::string& answer : sample.answers) {
        const auto onClick = [report = page.report, close, answer] {
            report("Answered " + answer);
            close();
        };
        // The last answer gets the default button's skin: "Retry" in "Cancel", "Later", "Retry".
        // The comparison is by text, so an earlier answer with the same text would get it too.
        buttons.push_back(
            {answer, onClick, answer == sample.answers.back() ? Skin::DefaultButton : Skin::StandardButton});
    }
    // Keeps the card to one dialog at a time; it has to run before the new dialog is parented, or
    // the lookup by name could meet two.
    close();
    const auto dialog = page.gui.CreateStyledMessageDialog(sample.title, sample.message, sample.style, buttons);
    // Half of the card is too narrow on a small screen.
    Set(dialog, {prop::Position = Dim2({0.5, -240}, dialog->Position->Y), prop::Size = Dim2({0, 480}, dialog->Size->Y),
                 prop::Parent = card});
    // The plain dialog's title takes a share of its height; half of a short card leaves it too little for its font.
    constexpr double ROOMY_PLAIN_DIALOG = 240;
    // Tested after the dialog has got its parent, since its height in pixels depends on the card.
    // A dialog with a height in pure pixels is left alone; a scaled one of 200 px is moved below
    // the buttons and takes the rest of the card's height.
    if (dialog->Size->Y.Scale > 0 && dialog->AbsoluteSize->Y < ROOMY_PLAIN_DIALOG) {
        dialog->Position = Dim2(dialog->Position->X, {0, ACTIONS_HEIGHT});
        dialog->Size = Dim2(dialog->Size->X, {1, -ACTIONS_HEIGHT});
    }
}

void fillWindow(const Page& page, const widgets::PluginFrame& window, const std::string& word, int rows)
{
    for (int row = 0; row < rows; ++row) {
        const std::string name = word + " " + std::to_string(row + 1);
        action(name, [report = page.report, name] { report("Clicked " + name); },
               {prop::Position = {0, 6, 0, 6 + 36 * row}, prop::Size = {1, -12, 0, 30}, prop::Parent = window.content});
    }
    Set(window.HelpFrame,
        {
            prop::Size = {0, 150, 0, 110},
            text("The plug-in fills this panel with its own help.",
                 {prop::TextWrapped = true, prop::Position = {0, 10, 0, 0}, prop::Size = {1, -20, 1, 0}}),
        });
    window.CloseEvent->Fired.connect(
        [report = page.report] { report("CloseEvent fired; closing is up to the plug-in"); });
}

} // namespace

void showDialogs(const Page& page)
{
    const std::vector<DialogSample> samples{
        {"Confirm", "Leave the island?", "Your raft and everything on it will stay behind.", {"Stay", "Leave"}},
        {"Notify", "Storm ahead", "The wind is rising. Find shelter before night falls.", {"OK"}},
        {"Error", "Not saved", "The harbour could not be reached.", {"Cancel", "Later", "Retry"}},
        {"Plain", "Welcome", "Any other style gives the dialog of CreateMessageDialog.", {"OK"}},
    };
    const auto card = page.card("CreateStyledMessageDialog, CreateMessageDialog");
    // The copies matter: the Page is a temporary of the caller and `samples` is local, yet these
    // jobs run on later clicks.
    for (const DialogSample& sample : samples)
        addAction(card, sample.style, [=] { openDialog(page, card, sample); });
    openDialog(page, card, samples.front());
}

void showTutorial(const Page& page)
{
    const auto card = page.card("CreateTutorial, CreateTextTutorialPage, CreateImageTutorialPage, AddTutorialPage");
    const auto tutorial = page.gui.CreateTutorial("Gallery", "GalleryTutorial", true);
    const Job skip = [report = page.report, dismiss = tutorial.dismissTutorial] {
        dismiss();
        report("Dismissed: from now on it shows only when forced");
    };
    // The pages are added in this order, and the "Last page" button below asks for number 3, so
    // adding or removing a page here changes that number too.
    const auto pages = {
        page.gui.CreateTextTutorialPage("Welcome", "A text page is the smallest square that holds its text.", skip),
        page.gui.CreateImageTutorialPage("Pictures", "qmrassetid://9110", 120, 120, skip),
        page.gui.CreateTextTutorialPage("The end", "Close this page, and the user's flag is stored.", skip),
    };
    for (const auto& each : pages)
        page.gui.AddTutorialPage(tutorial.frame, each);
    Set(tutorial.frame,
        {prop::Position = {0, 0, 0, ACTIONS_HEIGHT}, prop::Size = {1, 0, 1, -ACTIONS_HEIGHT}, prop::Parent = card});

    // "Show" leaves it to the stored flag whether the tutorial appears; "Force" passes true to
    // show it in spite of an earlier dismissal.
    addAction(card, "Show", [show = tutorial.showTutorial] { show(); });
    addAction(card, "Force", [show = tutorial.showTutorial] { show(true); });
    addAction(card, "Last page", [gotoPage = tutorial.gotoPage] { gotoPage(3); });
    // A page is at least 200 px square, and an image page 50 px more.
    constexpr double TALLEST_SMALL_PAGE = 250;
    // Needs the frame's height within the card, so it follows the parenting above. Moving the
    // buttons aside wins back the 40 px of their row.
    if (tutorial.frame->AbsoluteSize->Y < TALLEST_SMALL_PAGE)
        standActionsBeside(card, tutorial.frame);
    tutorial.showTutorial();
}

void showSetPanel(const Page& page)
{
    // Makes a handler that reports its call in the form "dialogClosed()", with the arguments
    // joined between the brackets, and returns an empty Value. The handler copies `report`, as it
    // can be called after the Page is gone.
    const auto reporter = [&page](const std::string& what) -> Function {
        return [report = page.report, what](const List& arguments) {
            report(what + "(" + joined(arguments) + ")");
            return Value();
        };
    };
    // Made before CreateSetPanel, which can wait for the catalogue: the check after it needs an
    // object that is destroyed with the page.
    const auto card = page.card("CreateSetPanel");
    const auto browser =
        page.gui.CreateSetPanel(List{LocalGame::CREATOR_ID}, reporter("objectSelected"), reporter("dialogClosed"));
    if (card->isDestroyed()) // the page was closed while the catalogue answered
        return;

    // The panel has a screen root of its own, so it is laid over the card and destroyed with it.
    const auto cover = [&card = *card, root = browser.setGui] {
        const Rect place = card.bounds();
        // The panel is no child of the card, so a share of its parent's size would not follow the
        // card. The card's bounds are copied in pixels instead.
        Set(root->findChild<Frame>("SetPanel"),
            {prop::Position = Dim2::pixels(place.Min), prop::Size = Dim2::pixels(place.size())});
        Set(root->findChild<Frame>("WaterFrame"), {prop::Position = {0, 4, 1, -180}});
    };
    // Places the panel at once; the handler below repeats it when the card's size changes.
    cover();
    card->AbsoluteSize.onChange(cover);
    card->Destroying.connect([root = browser.setGui] { root->destroy(); });
    browser.setGui->Parent = page.client.screen.playerGui;
    browser.WaterTypeChangedEvent->Fired.connect(reporter("WaterTypeChangedEvent"));

    const auto reopen = action("Open", [setVisible = browser.setVisibilityFunction] { setVisible(true); },
                               {prop::Visible = false, prop::Parent = card});
    // The panel's own visibility drives the button, so "Open" appears whichever way the panel was
    // hidden.
    browser.setGui->findChild<Frame>("SetPanel")->Visible.onChange([reopen](bool isOpen) {
        reopen->Visible = !isOpen;
    });
}

void showMaterials(const Page& page)
{
    const auto whole = page.gui.CreateTerrainMaterialSelector();
    const auto paged = page.gui.CreateTerrainMaterialSelector(Dim2{0, 160, 0, 68});
    whole.frame->Parent = page.card("CreateTerrainMaterialSelector", 0, 2);
    paged.frame->Parent = page.card("A small one, kept in step with the other", 1, 2);

    // Used once for each direction. A forced selection must not go on raising the event, or the
    // two selectors would answer each other without end.
    const auto passOn = [&page](const widgets::TerrainMaterialSelector& from,
                                const widgets::TerrainMaterialSelector& to) {
        from.TerrainMaterialSelectionChanged->Fired.connect(
            [report = page.report, force = to.forceTerrainMaterialSelection](const List& arguments) {
                // A value that is no int counts as EMPTY_MATERIAL. The code is used as the index
                // into TERRAIN_MATERIALS, so it has to lie within that table.
                const int code = valueAs<int>(argument(arguments, 0)).value_or(EMPTY_MATERIAL);
                report("Selected " + std::string(TERRAIN_MATERIALS.at(static_cast<std::size_t>(code)).name));
                force(code);
            });
    };
    passOn(whole, paged);
    passOn(paged, whole);
}

void showProgress(const Page& page)
{
    const auto card = page.card("CreateLoadingFrame");
    const auto [dialog, update, cancelled] = page.gui.CreateLoadingFrame("Raising the mountains");
    dialog->Parent = card;
    update(0.35);
    // Given the share alone, the bar jumps; the further arguments in "Fill" and in the cancel
    // handler make it glide. Cancelling runs the bar back to 0 and leaves the dialog in place.
    addAction(card, "Half", [update = update] { update(0.5); });
    addAction(card, "Fill", [update = update] { update(1, true, 2); });
    cancelled->Fired.connect([report = page.report, update = update] {
        report("CancelButtonClicked fired");
        update(0, true, 0.5);
    });
}

void showPluginWindows(const Page& page)
{
    // Twelve rows end at 6 + 36 * 11 + 30 = 432 px, far beyond the first window's 200 px; three
    // rows end at 108 px, within the second's 114 px. The second starts at 350 px, clear of the
    // first, which is 163 px wide.
    const auto card = page.card("CreatePluginFrame");
    fillWindow(page, page.gui.CreatePluginFrame("Brushes", Dim2{0, 163, 0, 200}, {}, true, card), "Brush", 12);
    fillWindow(page, page.gui.CreatePluginFrame("Layers", Dim2{0, 163, 0, 114}, Dim2{0, 350, 0, 0}, false, card),
               "Layer", 3);
}

} // namespace quelmar::host::gallery
