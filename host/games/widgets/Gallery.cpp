// The gallery's frame: the list of pages on the left, and the open page with its report line on the right.
#include "games/widgets/Gallery.h"

namespace quelmar::host::gallery {
namespace {

// `show` is a plain function pointer, so a page gets what it works with through its Page argument,
// and the table below can be constexpr.
struct Chapter {
    const char* name;
    const char* summary;
    void (*show)(const Page&);
};

// The order here is the order of the tabs, and the first entry is the page that is open at the
// start.
constexpr Chapter CHAPTERS[]{
    {"Dialogs", "A title, a message and a row of buttons. The caller closes it.", showDialogs},
    {"Drop-downs", "Pick one text from a list, or bind the list to a property.", showDropDowns},
    {"Sliders", "Drag the knob or press the bar. The step is in a value object.", showSliders},
    {"Scrolling", "Scroll any content by pixels, or page through whole items.", showScrolling},
    {"Text", "Cut a text that does not fit, stack texts, and measure fonts.", showText},
    {"Tutorial", "Pages that size themselves, shown until the user dismisses them.", showTutorial},
    {"Building sets", "Browse the catalogue and pick a model or a terrain shape.", showSetPanel},
    {"Materials", "The palette of terrain materials.", showMaterials},
    {"Progress", "A bar that jumps or glides to the share that is done.", showProgress},
    {"Plug-ins", "Tool windows to drag, minimise and resize.", showPluginWindows},
    {"Help", "The library's own usage texts.", showHelp},
};

constexpr Color BACKDROP = Color::rgb(38, 44, 56);
constexpr Color SIDEBAR = Color::rgb(22, 26, 34);
constexpr Color CARD = Color::rgb(52, 60, 75);
constexpr Color ACCENT = Color::rgb(8, 131, 204);
constexpr Color REPORT_INK = Color::rgb(126, 214, 150);

struct Spacing {
    double sidebar;
    double header;
    double row;
    double gap;
};

// The tabs have to fit: eleven rows end at 84 + 40 * 11 = 524 px in ROOMY, within the 600 px from
// which it is used, and at 52 + 26 * 11 = 338 px in TIGHT. A further chapter adds one row to both
// sums.
constexpr Spacing ROOMY{190, 84, 40, 20};
constexpr Spacing TIGHT{110, 52, 26, 6};
constexpr double ROOMY_FROM_HEIGHT = 600;

// The result refers to a constant of this namespace, so a Gallery can keep the reference. A height
// of exactly 600 is ROOMY.
const Spacing& spacingFor(const Client& client)
{
    return client.root->AbsoluteSize->Y >= ROOMY_FROM_HEIGHT ? ROOMY : TIGHT;
}

// The body is applied after the defaults, so a caller can override them as well as add children.
Ref<Frame> panel(const std::string& name, Color color, Body<Frame> body)
{
    return Set(Create<Frame>({prop::Name = name, prop::BackgroundColor = color, prop::BorderWidth = 0}), body);
}

Ref<Frame> area(const std::string& name, Body<Frame> body)
{
    return Set(Create<Frame>({prop::Name = name, prop::BackgroundTransparency = 1}), body);
}

// The constructor builds the fixed frame once, and open() then swaps the floor between header and
// report line. The tabs' handlers capture `this`, so the object has to live as long as they can be
// clicked; setUp gives it to the script to keep.
class Gallery {
public:
    explicit Gallery(Client& client) : client(client), spacing(spacingFor(client))
    {
        const double gap = spacing.gap;
        // Centres the 28 px title and the 20 px summary as one block: 18 px from the top in ROOMY,
        // 2 px in TIGHT.
        const double titleTop = (spacing.header - 48) / 2;
        title = text("", {prop::Name = "PageTitle", prop::Font = Font::SansBold, prop::FontSize = 28,
                          prop::Position = {0, 0, 0, titleTop}, prop::Size = {1, 0, 0, 28}});
        summary = text(
            "", {prop::TextColor = FAINT_INK, prop::Position = {0, 0, 0, titleTop + 28}, prop::Size = {1, 0, 0, 20}});
        reportLine = text("", {prop::Name = "Report", prop::TextColor = REPORT_INK,
                               prop::Position = {0, 0, 1, -spacing.row}, prop::Size = {1, 0, 0, spacing.row}});
        body = area("Body", {prop::Position = {0, spacing.sidebar + gap, 0, 0},
                             prop::Size = {1, -spacing.sidebar - 2 * gap, 1, 0}, title, summary, reportLine});
        Create<ScreenGui>({
            prop::Name = "WidgetGallery",
            prop::Parent = client.screen.playerGui,
            panel("Backdrop", BACKDROP, {prop::Size = FULL_SIZE, makeSidebar(), body}),
        });
        // Comes last because it needs the labels, the body and the tabs that makeSidebar has
        // filled in.
        open(0);
    }

private:
    Ref<Frame> makeSidebar()
    {
        auto sidebar =
            panel("Chapters", SIDEBAR,
                  {
                      prop::Size = {0, spacing.sidebar, 1, 0},
                      text("QmrGui", {prop::Font = Font::SansBold, prop::FontSize = 28,
                                      prop::TextAlignX = AlignX::Center, prop::Size = {1, 0, 0, spacing.header}}),
                  });
        // `index` is captured by value, so a button opens its own chapter. A tab's place in `tabs`
        // equals its chapter's index, which open() relies on.
        for (std::size_t index = 0; index < std::size(CHAPTERS); ++index) {
            tabs.push_back(
                action(CHAPTERS[index].name, [this, index] { open(index); },
                       {
                           prop::Skin = Skin::None,
                           prop::BorderWidth = 0,
                           prop::Position = {0, 0, 0, spacing.header + spacing.row * static_cast<double>(index)},
                           prop::Size = {1, 0, 0, spacing.row},
                           prop::Parent = sidebar,
                       }));
        }
        return sidebar;
    }

    void open(std::size_t index)
    {
        for (const auto& tab : tabs)
            tab->BackgroundColor = tab == tabs[index] ? ACCENT : SIDEBAR;
        title->Text = CHAPTERS[index].name;
        summary->Text = CHAPTERS[index].summary;
        reportLine->Text = "";
        // There is no floor yet when the constructor calls this.
        if (floor)
            floor->destroy();
        floor = area("Floor", {prop::Position = {0, 0, 0, spacing.header},
                               prop::Size = {1, 0, 1, -spacing.header - spacing.row}, prop::Parent = body});
        // The Page holds its own Ref to the floor. showSetPanel may still be waiting when another
        // tab is opened; it then finds its own floor destroyed instead of building on the new one.
        CHAPTERS[index].show({client, client.loadLibrary<QmrGui>(), floor,
                              [line = reportLine](const std::string& news) { line->Text = news; }});
    }

    Client& client;
    const Spacing& spacing;
    std::vector<Ref<TextButton>> tabs;
    Ref<TextLabel> title;
    Ref<TextLabel> summary;
    Ref<TextLabel> reportLine;
    Ref<Frame> body;
    Ref<Frame> floor;
};

} // namespace

// The gaps lie between the cards, with none at the outer edges. For three cards, a gap of 20 px
// and a floor of 640 px, a card is 640 / 3 + 20 / 3 - 20 = 200 px wide, and they start at 0, 220
// and 440 px. `index` counts from 0, and `count` must not be 0.
Ref<Frame> Page::card(const std::string& title, int index, int count) const
{
    constexpr double TITLE_HEIGHT = 28;
    const double gap = spacingFor(client).gap;
    const double top = TITLE_HEIGHT + gap;
    auto inside = area("Inside", {prop::Position = {0, gap, 0, top}, prop::Size = {1, -2 * gap, 1, -top - gap}});
    panel("Card", CARD,
          {
              prop::Position = {1.0 * index / count, gap * index / count, 0, 0},
              prop::Size = {1.0 / count, gap / count - gap, 1, 0},
              prop::Parent = floor,
              text(title, {prop::Font = Font::SansBold, prop::TextColor = FAINT_INK, prop::TextScaled = true,
                           prop::Position = {0, gap, 0, top / 2 - 9}, prop::Size = {1, -2 * gap, 0, 18}}),
              inside,
          });
    return inside;
}

Ref<TextLabel> text(const std::string& words, Body<TextLabel> body)
{
    const auto label = Create<TextLabel>({
        prop::Text = words,
        prop::Font = Font::Sans,
        prop::FontSize = 18,
        prop::TextColor = INK,
        prop::TextAlignX = AlignX::Left,
        prop::BackgroundTransparency = 1,
    });
    return Set(label, body);
}

// `name` is both the caption and the object's name. The default width of 100 px is what the pitch
// of the button rows in Windows.cpp is based on.
Ref<TextButton> action(const std::string& name, const Job& onClick, Body<TextButton> body)
{
    const auto button = Create<TextButton>({
        prop::Name = name,
        prop::Text = name,
        prop::Font = Font::Sans,
        prop::FontSize = 18,
        prop::TextColor = INK,
        prop::Skin = Skin::StandardButton,
        prop::Size = {0, 100, 0, 32},
    });
    button->Clicked.connect(onClick);
    return Set(button, body);
}

// The core interface is switched off before the script starts. The Gallery is kept by the script
// because its handlers go on needing it after this function has returned.
void setUp(LocalClient& local)
{
    Client& client = local.client;
    client.switches.set(CoreGuiType::All, false);
    client.runScript("WidgetGallery", client.screen.playerGui,
                     [&client](Script& script) { script.keep<Gallery>(client); });
}

} // namespace quelmar::host::gallery
