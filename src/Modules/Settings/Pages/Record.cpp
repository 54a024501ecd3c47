/*
 * Offers a screenshot button and a video section with a destination row and a record button. The
 * constructor makes just the tab, and SetHub() fills the page. A click closes the menu and, for a
 * video, fires RecordingChanged with the wanted state, while the button's verb is what reaches the
 * engine. The actual state comes back through the recorder's event, which updates isRecording and
 * the button's text.
 */
#include "Modules/Settings/Pages/Record.h"

#include "Modules/Settings/Utility/Utility.h"
#include "platform/services/VideoRecorder.h"

namespace quelmar {
namespace {

constexpr double PAGE_HEIGHT = 400;
constexpr double UPLOAD_ROW_TOP = 270;
constexpr Dim2 BUTTON_SIZE{0, 300, 0, 44};
constexpr const char* START_TEXT = "Record Video";
constexpr const char* STOP_TEXT = "Stop Recording";

// Starts at 1 because the selector counts its entries from 1; the order must match the entries in
// addVideoSection().
enum Destination { SaveToDisk = 1, Upload };

Ref<TextLabel> makeText(Body<TextLabel> body)
{
    const auto label = Create<TextLabel>({
        prop::BackgroundTransparency = 1,
        prop::ZIndex = 2,
        prop::Font = Font::Sans,
        prop::FontSize = 24,
        prop::TextColor = WHITE,
        prop::TextAlignX = AlignX::Left,
        prop::TextAlignY = AlignY::Top,
        prop::TextWrapped = true,
    });
    // The caller's properties are set last, so they override the defaults: a section's title
    // replaces size 24 with 36.
    return Set(label, body);
}

// A title with a text below it, `top` being a share of the page's height. Returns the text.
Ref<TextLabel> addSection(const Ref<Frame>& page, double top, const std::string& title, const std::string& text)
{
    // Made first because it goes into the title as a child. Its vertical scale of 1 then starts it
    // at the title's bottom edge.
    auto body = makeText({
        prop::Name = title + "Body",
        prop::Position = {0, 0, 1, 0},
        prop::Size = {1, -10, 0, 70},
        prop::Text = text,
    });
    makeText({
        prop::Name = title + "Title",
        prop::Position = {0, 10, top, 0},
        prop::Size = {1, 0, 0, 36},
        prop::Text = title,
        prop::Font = Font::SansBold,
        prop::FontSize = 36,
        prop::Parent = page,
        body,
    });
    return body;
}

} // namespace

RecordPage::RecordPage(Client& client) : SettingsPage(client)
{
    setTab("RecordTab", "Record", "RecordTab", {.width = 130, .iconSize = {41, 40}, .iconPlace = {5, -20}});
    Page->Name = "Record";
}

void RecordPage::SetHub(Hub& hub)
{
    SettingsPage::SetHub(hub);
    addScreenshotSection();
    addVideoSection();
    // The shares passed to addSection() are of this height: 0.05 puts the first title at 20, and
    // 0.5 the second at 200.
    Page->Size = {1, 0, 0, PAGE_HEIGHT};
}

void RecordPage::addScreenshotSection()
{
    const auto text = addSection(Page, 0.05, "Screenshot",
                                 "By clicking the 'Take Screenshot' button, the menu will close and take a screenshot "
                                 "and save it to your computer.");
    const auto onClick = [this](bool) { HubRef->SetVisibility(false, /*noAnimation=*/true); };
    const auto take =
        client.require<Utility>().MakeStyledButton("ScreenshotButton", "Take Screenshot", BUTTON_SIZE, onClick);
    Set(take.button, {prop::Position = {0, 400, 1, 0}, prop::Verb = "Screenshot", prop::Parent = text});
}

void RecordPage::addVideoSection()
{
    auto& kit = client.require<Utility>();
    addSection(Page, 0.5, "Video",
               "By clicking the 'Record Video' button, the menu will close and start recording your screen.");

    const Selector::Options destinations{{"Save To Disk", "Upload to YouTube"},
                                         client.settings->UploadsVideos ? Upload : SaveToDisk};
    const auto row = kit.AddNewRow(*this, "Video Settings", destinations, UPLOAD_ROW_TOP);
    // Stored at once on a change: index 1 saves false, index 2 saves true.
    row.changer.IndexChanged.connect([this](int index) { client.settings->UploadsVideos = index == Upload; });

    const auto record = kit.MakeStyledButton("RecordButton", START_TEXT, BUTTON_SIZE, [this](bool) {
        HubRef->SetVisibility(false, /*noAnimation=*/true);
        // Asks for the opposite of the last reported state. isRecording itself waits for the
        // recorder's report, so it does not run ahead of the engine.
        RecordingChanged.fire(!isRecording);
    });
    Set(record.button, {prop::Position = {0, 410, 1, 10}, prop::Verb = "RecordToggle", prop::Parent = row.RowFrame});

    // Where the service is not found, the button is still there, but nothing here changes its text
    // or isRecording.
    if (auto* recorder = client.services.find<VideoRecorder>()) {
        recorder->RecordingRequested.connect([this, label = record.label](bool recording) {
            isRecording = recording;
            label->Text = recording ? STOP_TEXT : START_TEXT;
        });
    }
}

} // namespace quelmar
