/*
 * Gathers a mode, a player, a reason and a description, and sends them as one report. SetHub()
 * builds the rows in order, and each display refreshes the list of players. The widgets' listeners
 * turn 1-based indexes into chosenPlayer and chosenReason, from which isComplete() decides whether
 * Submit is enabled. A change of mode goes through clearChoices(), because the reasons differ by
 * mode. After a submission the alert's callback, cleanUp(), empties the form and closes the menu.
 */
#include "Modules/Settings/Pages/ReportAbuseMenu.h"

#include "platform/services/AbuseReports.h"

#include <span>

namespace quelmar {
namespace {

enum Mode { AboutGame = 1, AboutPlayer };

// What is switched off lies beneath the menu's shield, which dims it and takes the pointer.
constexpr int ENABLED_Z_INDEX = 2;
constexpr int DISABLED_Z_INDEX = 1;

constexpr Vec2 SUBMIT_SIZE{198, 50};
constexpr double SUBMIT_GAP = 5;
// With a width of 198, the button ends 4 pixels beyond the description's right edge on a normal
// screen, and 22 short of it on a small one.
constexpr ByScreen<double> SUBMIT_LEFT{.normal = -194, .smallTouch = -220}; // from the description's right edge
constexpr ByScreen<double> FORM_SPACING{.normal = 3, .smallTouch = 0};
constexpr ByScreen<double> DESCRIPTION_SPACING{.normal = 5, .smallTouch = 0};
constexpr ByScreen<const char*> PLACEHOLDER{.normal = "   Short Description (Optional)", .smallTouch = "   (Optional)"};

struct Reason {
    const char* text;     // shown, and sent
    const char* nextStep; // what the thanks promise
};

constexpr const char* REVIEW_CHAT = "Our moderators will review the chat logs and evaluate what happened.";
constexpr const char* REVIEW_PLACE = "Our moderators will review the place and make a determination.";

constexpr std::array<Reason, 8> PLAYER_REASONS{{
    {"Swearing", REVIEW_CHAT},
    {"Inappropriate Username", "Our moderators will evaluate the username."},
    {"Bullying", REVIEW_CHAT},
    {"Scamming", REVIEW_CHAT},
    {"Dating", REVIEW_CHAT},
    {"Cheating/Exploiting", "We've recorded your report for evaluation."},
    {"Personal Question", REVIEW_CHAT},
    {"Offsite Links", REVIEW_PLACE},
}};

constexpr std::array<Reason, 3> GAME_REASONS{{
    {"Inappropriate Content", REVIEW_PLACE},
    {"Bad Model or Script", REVIEW_PLACE},
    {"Offsite Link", REVIEW_PLACE},
}};

std::span<const Reason> reasonsFor(bool aboutPlayer)
{
    // Both arrays are constants of this file, so the span stays valid after the return. The
    // position in it is what chosenReason stores.
    return aboutPlayer ? std::span<const Reason>(PLAYER_REASONS) : GAME_REASONS;
}

} // namespace

ReportAbusePage::ReportAbusePage(Client& client)
    : SettingsPage(client), kit(client.require<Utility>()), placeholder(kit.choose(PLACEHOLDER))
{
    constexpr ByScreen<TabLook> TAB{
        .normal = {.width = 150, .iconSize = {36, 43}, .iconPlace = {20, -21.5}},
        .smallTouch = {.width = 120, .iconSize = {27, 32}, .iconPlace = {20, -16}},
    };
    setTab("ReportAbuseTab", "Report", "ReportAbuseTab", kit.choose(TAB));
    Page->Name = "ReportAbusePage";
}

void ReportAbusePage::SetHub(Hub& hub)
{
    SettingsPage::SetHub(hub);
    addChoices();
    addDescription();
    addSubmitButton();
    // Needs the widgets of all three steps above: it ends up in updateSubmitButton(), which writes
    // to the submit button.
    clearChoices();
    Displayed.connect(this, &ReportAbusePage::onDisplayed);
}

void ReportAbusePage::addChoices()
{
    const Selector::Options modes{{"Game", "Player"}, AboutGame};
    GameOrPlayerMode = &kit.AddNewRow(*this, "Game or Player?", modes, kit.choose(FORM_SPACING)).changer;
    GameOrPlayerMode->IndexChanged.connect([this] { clearChoices(); });

    const auto playerRow = kit.AddNewRow(*this, "Which Player?", DropDown::Options{});
    WhichPlayerLabel = playerRow.RowLabel;
    WhichPlayerMode = &playerRow.changer;
    WhichPlayerMode->IndexChanged.connect([this](int index) {
        // Entry 1 is listedPlayers[0]. The names in the widget and listedPlayers must therefore
        // keep the same order and length; at() throws for an index outside the list.
        chosenPlayer = listedPlayers.at(static_cast<std::size_t>(index - 1));
        updateSubmitButton();
    });

    TypeOfAbuseMode = &kit.AddNewRow(*this, "Type Of Abuse", DropDown::Options{}).changer;
    TypeOfAbuseMode->IndexChanged.connect([this](int index) {
        chosenReason = index - 1;
        updateSubmitButton();
    });
}

// A small screen has room for one line only, which gets a label like the rows above it.
void ReportAbusePage::addDescription()
{
    const auto row = kit.AddNewRow(*this, placeholder, TextBoxValueChanger::Options{}, kit.choose(DESCRIPTION_SPACING));
    description = row.changer.box;
    if (!kit.IsSmallTouchScreen())
        return;

    constexpr double LINE_HEIGHT = 30;
    // Read before the box is moved, so that the box and its label stay at the height the row was
    // given.
    const Dim top = description->Position->Y;
    // Starts 345 pixels left of the right edge and is 290 wide, which leaves 55 free.
    Set(description, {prop::Position = {{1, -345}, top}, prop::Size = {0, 290, 0, LINE_HEIGHT}});
    // Cloning the label of the player row takes over its look; the properties below replace what
    // differs.
    Set(clone(WhichPlayerLabel), {
                                     prop::Name = "Abuse DescriptionLabel",
                                     prop::Position = {WhichPlayerLabel->Position->X, top},
                                     prop::Size = {WhichPlayerLabel->Size->X, {0, LINE_HEIGHT}},
                                     prop::Text = "Abuse Description",
                                     prop::Parent = Page,
                                 });
}

void ReportAbusePage::addSubmitButton()
{
    submitButton = kit.MakeStyledButton(
        "SubmitButton", "Submit", Dim2::pixels(SUBMIT_SIZE), [this](bool) { submit(); }, this);
    submitButton.button->Position = {1, kit.choose(SUBMIT_LEFT), 1, SUBMIT_GAP};
    submitButton.button->NeighborUp = description;
    submitButton.button->Parent = description;
    // The button hangs below the description, so the page must reach past both: with the small
    // screen's line of 30, to 30 + 5 + 50 = 85 below the top of the box.
    Page->Size = {1, 0, 0, description->Position->Y.Offset + description->Size->Y.Offset + SUBMIT_GAP + SUBMIT_SIZE.Y};
}

void ReportAbusePage::onDisplayed()
{
    // The list must be fresh before the requested player is looked up in it.
    UpdatePlayerDropDown();
    // The exchange uses up the request, even when nobody is listed, so a later display does not
    // repeat it.
    if (const auto player = std::exchange(playerToChoose, nullptr); player && !listedPlayers.empty()) {
        // The mode goes first, since its listener clears the choices and would drop a player
        // chosen before it.
        GameOrPlayerMode->SetSelectionIndex(AboutPlayer);
        choosePlayer(player);
    }
}

void ReportAbusePage::UpdatePlayerDropDown()
{
    listedPlayers = client.world->players->all();
    // Leaves out the local player and whoever has a user id of zero or less.
    std::erase_if(listedPlayers,
                  [&](const Ref<Player>& player) { return player == client.localPlayer || player->UserId.get() <= 0; });
    std::vector<std::string> names;
    for (const auto& player : listedPlayers)
        names.push_back(player->Name);
    WhichPlayerMode->UpdateDropDownList(names);
    // The same player may now stand elsewhere: if the third was chosen and the first has left, the
    // index becomes 2. If the chosen one has left, the choice is cleared.
    choosePlayer(chosenPlayer);

    GameOrPlayerMode->SetInteractable(!listedPlayers.empty());
    // With nobody to report, the form falls back to the game, and the selector is locked there.
    if (listedPlayers.empty())
        GameOrPlayerMode->SetSelectionIndex(AboutGame);
}

// Wherever the player stands in the list by now; nobody when they are not in it.
void ReportAbusePage::choosePlayer(Ref<Player> player)
{
    if (const auto listed = std::ranges::find(listedPlayers, player); listed != listedPlayers.end()) {
        // chosenPlayer is not written here but by the listener of WhichPlayerMode, which also
        // updates the submit button.
        WhichPlayerMode->SetSelectionIndex(static_cast<int>(listed - listedPlayers.begin()) + 1);
        return;
    }
    chosenPlayer = nullptr;
    WhichPlayerMode->ResetSelectionIndex();
    updateSubmitButton();
}

// Also fits the form to its mode.
void ReportAbusePage::clearChoices()
{
    const bool aboutPlayer = isAboutPlayer();
    std::vector<std::string> texts;
    for (const Reason& reason : reasonsFor(aboutPlayer))
        texts.emplace_back(reason.text);
    TypeOfAbuseMode->ResetSelectionIndex();
    TypeOfAbuseMode->UpdateDropDownList(texts);
    // The index belongs to the previous list of reasons. Kept, it could name another reason or lie
    // outside the list: 7 is valid for a player, but the game has just three.
    chosenReason.reset();
    choosePlayer(nullptr);

    WhichPlayerMode->SetInteractable(aboutPlayer);
    WhichPlayerLabel->ZIndex = aboutPlayer ? ENABLED_Z_INDEX : DISABLED_Z_INDEX;
    // Moving down from the mode selector skips the player row while that is switched off.
    GameOrPlayerMode->SelectorFrame->NeighborDown = (aboutPlayer ? WhichPlayerMode : TypeOfAbuseMode)->DropDownFrame;
}

void ReportAbusePage::updateSubmitButton()
{
    const int zIndex = isComplete() ? ENABLED_Z_INDEX : DISABLED_Z_INDEX;
    // Clearing Selectable as well keeps selection by gamepad or keys off an incomplete form's
    // button.
    Set(submitButton.button, {prop::ZIndex = zIndex, prop::Selectable = isComplete()});
    submitButton.label->ZIndex = zIndex;
}

void ReportAbusePage::submit()
{
    // A press does nothing while the form is incomplete or the menu is closed. This check is also
    // what makes reading *chosenReason below valid.
    if (!isComplete() || !isMenuOpen())
        return;
    const Reason reason = reasonsFor(isAboutPlayer())[*chosenReason];
    const AbuseReport report{chosenPlayer, reason.text, description->Text};
    // The wait takes place in a task of its own, which holds a copy of the report, so the thanks
    // need not wait for the sending.
    client.tasks.spawn([&reports = client.services.get<AbuseReports>(), report] { reports.send(report).await(); });
    kit.ShowAlert(std::string("Thanks for your report! ") + reason.nextStep, "Ok", HubRef, [this] { cleanUp(); });
}

void ReportAbusePage::cleanUp()
{
    clearChoices();
    description->Text = placeholder;
    HubRef->SetVisibility(false, /*noAnimation=*/true);
}

bool ReportAbusePage::isAboutPlayer() const
{
    return GameOrPlayerMode->GetSelectedIndex() == AboutPlayer;
}

bool ReportAbusePage::isComplete() const
{
    // About the game a reason is enough; about a player both a reason and a player are needed. The
    // description does not count.
    return chosenReason && (chosenPlayer || !isAboutPlayer());
}

} // namespace quelmar
