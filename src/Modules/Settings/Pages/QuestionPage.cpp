/*
 * Lays out one question above two buttons, sized for the kind of screen. The constructor wires the
 * cancel button and gamepad B to stepBack(), which pops the page off the menu's stack, and leaves
 * the confirm button's click to the derived class. Gamepad B is bound from Displayed until Hidden.
 */
#include "Modules/Settings/Pages/QuestionPage.h"

#include "Modules/Settings/Utility/Utility.h"

namespace quelmar {
namespace {

constexpr double BUTTON_GAP = 20; // on either side of the centre

struct Look {
    int fontSize;
    double top;
    double height;
    Vec2 buttonSize;
    double buttonOverlap; // with the bottom of the question
};

constexpr ByScreen<Look> LOOK{
    .normal = {.fontSize = 36, .top = 0, .height = 200, .buttonSize = {200, 50}, .buttonOverlap = 30},
    .smallTouch = {.fontSize = 24, .top = 0, .height = 100, .buttonSize = {200, 50}, .buttonOverlap = 0},
    .tenFoot = {.fontSize = 48, .top = 100, .height = 200, .buttonSize = {300, 80}, .buttonOverlap = 30},
};

} // namespace

QuestionPage::QuestionPage(Client& client, const Wording& wording) : SettingsPage(client)
{
    auto& kit = client.require<Utility>();
    const Look look = kit.choose(LOOK);
    const auto makeButton = [&](const std::string& name, const std::string& text, double left) {
        const auto button = kit.MakeStyledButton(name, text, Dim2::pixels(look.buttonSize)).button;
        // The buttons become children of the question's label, so a vertical scale of 1 starts
        // them at its bottom edge, less the overlap.
        return Set(button, {prop::Position = {0.5, left, 1, -look.buttonOverlap}});
    };
    // On a normal screen this button runs from -220 to -20 and the other from 20 to 220, measured
    // from the centre.
    confirmButton = makeButton(wording.subject, wording.verb, -BUTTON_GAP - look.buttonSize.X);
    const auto cancelButton = makeButton("Dont" + wording.subject, "Don't " + wording.verb, BUTTON_GAP);
    confirmButton->NeighborRight = nullptr;
    cancelButton->NeighborLeft = nullptr;
    cancelButton->Clicked.connect(this, &QuestionPage::stepBack);

    // Menu takes a page with a null TabHeader for a question and gives it no place among the tabs.
    TabHeader = nullptr;
    Page->Name = wording.pageName;
    // A normal screen gives 0 + 200 - 30 + 50 = 220, a small one 0 + 100 - 0 + 50 = 150.
    Page->Size = {1, 0, 0, look.top + look.height - look.buttonOverlap + look.buttonSize.Y};
    Create<TextLabel>({
        prop::Name = wording.subject + "Text",
        prop::Position = {0, 0, 0, look.top},
        prop::Size = {1, 0, 0, look.height},
        prop::BackgroundTransparency = 1,
        prop::ZIndex = 2,
        prop::Text = wording.question,
        prop::Font = Font::SansBold,
        prop::FontSize = look.fontSize,
        prop::TextColor = WHITE,
        prop::TextWrapped = true,
        prop::Parent = Page,
        confirmButton,
        cancelButton,
    });

    // Both listeners hold a copy of the action's name, since they run after the constructor's
    // `wording` may be gone.
    Displayed.connect([this, &client, action = wording.cancelAction] {
        client.selection.select(confirmButton);
        client.actions.bindPress(action, {Key::PadB}, [this] { stepBack(); });
    });
    Hidden.connect([&client, action = wording.cancelAction] { client.actions.unbind(action); });
}

// The page lingers for a moment after a step back, when a second one would open the menu again.
void QuestionPage::stepBack()
{
    if (isMenuOpen() && HubRef->CurrentPage() == this)
        HubRef->PopMenu(/*skipAnimation=*/true);
}

} // namespace quelmar
