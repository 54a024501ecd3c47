/*
 * Builds the three help displays out of fixed tables of text, sizes and places. Small helpers make
 * the labels, pictures and bare frames; the three public functions at the end pick the table
 * entries and sizes for the platform or screen and put the parts together. Nothing is kept between
 * calls: each call builds a new tree and returns its root without a parent, for the caller to
 * attach. The keyboard display computes its height from its rows, the gamepad one from its picture
 * and the touch one from the screen.
 */
#include "Modules/Settings/Pages/HelpDisplays.h"

namespace quelmar::menu {
namespace {

constexpr int Z_INDEX = 2;

// Takes the path below the Settings textures without its extension: "Help/ZoomGesture" ends up as
// "Settings/Help/ZoomGesture.png".
std::string picture(const std::string& path)
{
    return "qmrasset://textures/ui/Settings/" + path + ".png";
}

// The contents may be left out, as makeTouchHelp does, and parented to the returned frame
// afterwards.
Ref<Frame> makeDisplay(const std::string& tag, double height, Body<Frame> contents = {})
{
    const auto display = Create<Frame>(
        {prop::Name = "HelpFrame" + tag, prop::Size = {1, 0, 0, height}, prop::BackgroundTransparency = 1});
    return Set(display, contents);
}

// The name comes from the text, so "Jump" makes "JumpLabel". Callers that need another name, font,
// layer or alignment override it with Set afterwards.
Ref<TextLabel> makeLabel(const std::string& text, const Dim2& position, const Dim2& size, int fontSize = 18)
{
    return Create<TextLabel>({
        prop::Name = text + "Label",
        prop::Position = position,
        prop::Size = size,
        prop::BackgroundTransparency = 1,
        prop::ZIndex = Z_INDEX,
        prop::Text = text,
        prop::Font = Font::SansBold,
        prop::FontSize = fontSize,
        prop::TextColor = WHITE,
        prop::TextAlignX = AlignX::Left,
    });
}

Ref<ImageLabel> makePicture(const std::string& name, const std::string& path, const Dim2& position, const Dim2& size)
{
    return Create<ImageLabel>({
        prop::Name = name,
        prop::Position = position,
        prop::Size = size,
        prop::BackgroundTransparency = 1,
        prop::ZIndex = Z_INDEX,
        prop::Image = picture(path),
    });
}

// Keyboard and mouse

constexpr double TITLE_HEIGHT = 30;
constexpr double KEY_ROW_HEIGHT = 42;
// Two pixels more than a row's height, which leaves a thin gap between rows.
constexpr double KEY_ROW_PITCH = 44;
// Labels start this far in and are narrower by the same amount, so their right edge stays where it
// was.
constexpr double TEXT_INDENT = 9;
// Applied twice: a column is this much narrower than a third, and starts this much further right
// for each column before it. Column 0 ends 4 pixels short of the first third and column 1 starts 4
// past it, so 8 pixels lie between them.
constexpr double COLUMN_GAP = 4;
constexpr double LINE_GAP = 50;

struct Binding {
    std::string action;
    std::string keys;
};

Ref<Frame> makeKeyRow(const Binding& binding, double top)
{
    return Create<Frame>({
        prop::Name = "ActionInputBinding" + binding.action,
        prop::Position = {0, 0, 0, top},
        prop::Size = {1, 0, 0, KEY_ROW_HEIGHT},
        prop::BackgroundTransparency = 0.65,
        prop::BorderWidth = 0,
        prop::ZIndex = Z_INDEX,
        makeLabel(binding.action, {0, TEXT_INDENT, 0, 0}, {0.4, -TEXT_INDENT, 1, 0}),
        Set(makeLabel(binding.keys, {0.5, -4, 0, 0}, {0.6, 0, 1, 0}), {prop::Font = Font::Sans}),
    });
}

// The rows are stacked under the title while their height is summed: five bindings give 30 + 5 *
// 44 = 250. The group gets its size last, when that sum is known, and bottomOf relies on it.
Ref<Frame> makeKeyGroup(const std::string& title, int column, double top, const std::vector<Binding>& bindings)
{
    const auto heading = makeLabel(title, {0, TEXT_INDENT, 0, 0}, {1, -TEXT_INDENT, 0, TITLE_HEIGHT});
    const auto group = Create<Frame>({
        prop::Name = "PCGroupFrame" + title,
        prop::Position = {column / 3.0, column * COLUMN_GAP, 0, top},
        prop::BackgroundTransparency = 1,
        Set(heading, {prop::Name = "PCGroupTitle" + title}),
    });
    double height = TITLE_HEIGHT;
    for (const Binding& binding : bindings) {
        makeKeyRow(binding, height)->Parent = group;
        height += KEY_ROW_PITCH;
    }
    group->Size = {1 / 3.0, -COLUMN_GAP, 0, height};
    return group;
}

// Adds pixel offsets and ignores the relative parts, which are 0 vertically in the groups of
// makeKeyGroup.
double bottomOf(const Frame& group)
{
    return group.Position->Y.Offset + group.Size->Y.Offset;
}

std::vector<Binding> miscBindings(Platform platform, bool canHideHud)
{
    // On a Mac "F7" becomes "F7/fn + F7"; elsewhere it stays "F7".
    const auto function = [&](const std::string& key) {
        return platform == Platform::MacOS ? key + "/fn + " + key : key;
    };
    std::vector<Binding> bindings{
        {"Screenshot", "Print Screen"},  {"Record Video", function("F12")},
        {"Hide HUD", function("F7")},    {"Dev Console", function("F9")},
        {"Mouselock", "Shift"},          {"Graphics Level", function("F10")},
        {"Fullscreen", function("F11")},
    };
    // The row is found by its exact text, so a new wording in the table must be repeated here.
    // Removing it before the rows are laid out lets the later ones close up.
    if (!canHideHud)
        std::erase_if(bindings, [](const Binding& binding) { return binding.action == "Hide HUD"; });
    return bindings;
}

// Gamepad

struct Controller {
    const char* picture;
    Vec2 size;
    double shift; // to the right of the centre
};

constexpr Controller GENERIC{"Help/GenericController", {650, 239}, 0};
constexpr Controller PLAYSTATION{"Help/PSController", {650, 239}, 0};
constexpr Controller XBOX{"Help/XboxController", {1334, 570}, -50};

// Places are relative to the picture.
struct Annotation {
    const char* text;
    double width;
    // A Dim, so that an entry can use pixels or a fraction: {0, -38} starts 38 pixels left of the
    // picture, {0.96, 0} at 96% of its width.
    Dim leftOnXbox;
    // A fraction of the picture's width, for the other controllers; a negative one starts left of
    // the picture.
    double left;
    // The label's vertical centre as a fraction of the picture's height, on whichever controller
    // is drawn.
    double middle;
};

// The count is part of the type. An entry too many does not compile, but one too few leaves a last
// entry with null text, from which no std::string can be made. The same holds for TOUCH_LABELS.
constexpr std::array<Annotation, 10> ANNOTATIONS{{
    {"Switch Tool", 100, {0, 50}, -0.01, 0},
    {"Game Menu Toggle", 164, {0, -38}, -0.11, 0.15},
    {"Move", 46, {0, -80}, -0.08, 0.31},
    {"Menu Navigation", 164, {0, -50}, -0.125, 0.46},
    {"Use Tool", 73, {0.96, 0}, 0.96, 0},
    {"QUELMAR Menu", 122, {0.96, 0}, 0.9, 0.15},
    {"Back", 43, {0.96, 0}, 1.01, 0.31},
    {"Jump", 49, {0.96, 0}, 0.91, 0.46},
    {"Rotate Camera", 132, {1, 0}, 0.91, 0.62},
    {"Camera Zoom", 122, {1, 0}, 0.91, 0.77},
}};

// Touch

struct TouchLabel {
    const char* text;
    double smallWidth;
    double width;
    Dim2 smallPlace;
    // Entries are filled by position, so one with a gesture has to write its place out even when
    // it equals smallPlace.
    Dim2 place = smallPlace;
    // Null means no gesture; the picture and its size are read only when this is set.
    const char* gestureName = nullptr;
    const char* gesturePicture = nullptr;
    Vec2 gestureSize;
};

// The -60 is half of the 120 pixels that these labels are wide, which centres them on 15%, 50% and
// 85% of the display.
constexpr Dim2 ZOOM_PLACE{0.15, -60, 0.02, 0};
constexpr Dim2 ROTATE_PLACE{0.5, -60, 0.02, 0};
constexpr Dim2 TOOL_PLACE{0.85, -60, 0.02, 0};

constexpr std::array<TouchLabel, 6> TOUCH_LABELS{{
    {"Move", 77, 107, {0.06, 0, 0.58, 0}, {-0.03, 0, 0.7, 0}},
    {"Jump", 77, 107, {0.8, 0, 0.58, 0}, {0.85, 0, 0.7, 0}},
    {"Equip/Unequip Tools", 120, 150, {0.5, -60, 0.64, 0}, {0.5, -60, 0.95, 0}},
    {"Zoom In/Out", 120, 120, ZOOM_PLACE, ZOOM_PLACE, "ZoomImage", "Help/ZoomGesture", {53, 59}},
    {"Rotate Camera", 120, 120, ROTATE_PLACE, ROTATE_PLACE, "RotateImage", "Help/RotateCameraGesture", {65, 48}},
    {"Use Tool", 120, 120, TOOL_PLACE, TOOL_PLACE, "ToolImage", "Help/UseToolGesture", {38, 52}},
}};

Ref<TextLabel> makeTouchLabel(const TouchLabel& design, bool isSmallScreen)
{
    const std::string text = design.text;
    const auto label = isSmallScreen ? makeLabel(text, design.smallPlace, {0, design.smallWidth, 0, 25}, 14)
                                     : makeLabel(text, design.place, {0, design.width, 0, 29}, 18);
    const auto background = makePicture(text + "BackgroundImage", "Radial/RadialLabel", {0, 0, 0, 2}, FULL_SIZE);
    background->SliceCenter = {{12, 2}, {65, 21}};
    // A child is drawn over its parent, unless that is raised.
    Set(label, {prop::ZIndex = Z_INDEX + 1, prop::TextAlignX = AlignX::Center, background});

    if (design.gestureName) {
        // Relative to the label: centred, and 3 pixels under its lower edge. The zoom gesture, 53
        // wide, starts 26.5 pixels left of the label's centre.
        const Dim2 below{0.5, -design.gestureSize.X / 2, 1, 3};
        makePicture(design.gestureName, design.gesturePicture, below, Dim2::pixels(design.gestureSize))->Parent = label;
    }
    return label;
}

} // namespace

Ref<Frame> makeKeyboardHelp(Platform platform, bool canHideHud)
{
    const auto movement = makeKeyGroup("Character Movement", 0, 0,
                                       {
                                           {"Move Forward", "W/Up Arrow"},
                                           {"Move Backward", "S/Down Arrow"},
                                           {"Move Left", "A/Left Arrow"},
                                           {"Move Right", "D/Right Arrow"},
                                           {"Jump", "Space"},
                                       });
    const auto accessories = makeKeyGroup("Accessories", 1, 0,
                                          {
                                              {"Equip Tools", "1,2,3..."},
                                              {"Unequip Tools", "1,2,3..."},
                                              {"Drop Tool", "Backspace"},
                                              {"Use Tool", "Left Mouse Button"},
                                              {"Drop Hats", "+"},
                                          });
    const auto misc = makeKeyGroup("Misc", 2, 0, miscBindings(platform, canHideHud));

    // Character Movement has five rows and ends at 250, so the second line starts at 300.
    // Accessories stands above Menu Items and is just as tall; if it grew longer than the movement
    // group, this line would have to follow it.
    const double secondLine = bottomOf(*movement) + LINE_GAP;
    const auto camera = makeKeyGroup("Camera Movement", 0, secondLine,
                                     {
                                         {"Rotate", "Right Mouse Button"},
                                         {"Zoom In/Out", "Mouse Wheel"},
                                         {"Zoom In", "I"},
                                         {"Zoom Out", "O"},
                                     });
    const auto menuItems = makeKeyGroup("Menu Items", 1, secondLine,
                                        {
                                            {"QUELMAR Menu", "ESC"},
                                            {"Backpack", "~"},
                                            {"Playerlist", "TAB"},
                                            {"Chat", "/"},
                                        });
    // Camera Movement and Menu Items have four rows each and end at 300 + 30 + 4 * 44 = 506. Misc,
    // with seven rows at most, ends at 338. The height must come from whichever group reaches
    // lowest.
    return makeDisplay("KeyboardMouse", bottomOf(*menuItems), {movement, accessories, misc, camera, menuItems});
}

Ref<Frame> makeGamepadHelp(Platform platform, bool isTenFoot)
{
    const bool isXbox = platform == Platform::XboxOne || platform == Platform::Xbox360;
    const bool isPlayStation = platform == Platform::PlayStation4 || platform == Platform::PlayStation3;
    const Controller controller = isXbox ? XBOX : isPlayStation ? PLAYSTATION : GENERIC;
    // Half the picture's size is taken off the display's centre. The Xbox picture, 1334 wide and
    // shifted by -50, starts 717 pixels left of it.
    const Dim2 centered{0.5, controller.shift - controller.size.X / 2, 0.5, -controller.size.Y / 2};
    const auto image = makePicture("GamepadImage", controller.picture, centered, Dim2::pixels(controller.size));

    const int fontSize = isTenFoot ? 36 : 24;
    for (const Annotation& annotation : ANNOTATIONS) {
        // Taking off half the font size, which is also the label's height, puts the label's middle
        // on the annotation's.
        const Dim2 place{isXbox ? annotation.leftOnXbox : Dim{annotation.left, 0},
                         {annotation.middle, -fontSize / 2.0}};
        makeLabel(annotation.text, place, {0, annotation.width, 0, fontSize}, fontSize)->Parent = image;
    }
    // The picture is centred vertically, so the extra 100 leaves 50 pixels above and below it.
    return makeDisplay("Gamepad", controller.size.Y + 100, {image});
}

Ref<Frame> makeTouchHelp(double screenHeight, bool isSmallScreen)
{
    // The labels' places are fractions of this height: on a large screen 800 high the display has
    // 450, and "Jump" at 0.7 lies 315 pixels down.
    const auto display = makeDisplay("Touch", screenHeight - (isSmallScreen ? 100 : 350));
    for (const TouchLabel& design : TOUCH_LABELS)
        makeTouchLabel(design, isSmallScreen)->Parent = display;
    return display;
}

} // namespace quelmar::menu
