/*
 * Gives bound actions a button on touch screens and sends the button's touches back to the action
 * service. The service's events drive it: adding, changing and removing an action each look the
 * action up by name in one map, which also tells which places are taken. Actions bound before the
 * start go through the same path as later ones. The gui is built when the first button needs it,
 * and a button's position and size are worked out once, as it is made.
 */
#include "CoreScripts/ContextActionTouch/ContextActionTouch.h"

#include "platform/services/ContentService.h"
#include "platform/services/ContextActions.h"
#include "platform/services/WebApi.h"

namespace quelmar {
namespace {

// From the corner of "ContextButtonFrame", in the order in which they are given out.
constexpr std::array<Vec2, 7> PLACES{{{123, 70}, {30, 60}, {180, 160}, {85, -25}, {185, -25}, {185, 260}, {216, 65}}};

constexpr double SMALL_SCREEN_HEIGHT = 320;
constexpr double BUTTON_SIZE = 90;
constexpr double SMALL_BUTTON_SIZE = 70;
constexpr Vec2 FRAME_CORNER{0.7, 0.5}; // and the frame reaches to the screen's lower right corner

// How the whole cluster is drawn on a screen: the places were laid out for a tablet's frame.
struct Cluster {
    double scale = 1;
    Vec2 shift; // of every place, after scaling
};

// A screen too small for the cluster gets it smaller as a whole, within the frame's columns and the screen's height,
// and pulled in from the right and bottom edges, so that no button is cut off or covers another.
Cluster fitCluster(Vec2 area, double buttonSize)
{
    // With 70-pixel buttons the places span {30, -25} to {286, 330}, an extent of 256 by 355. An
    // area of 480 by 320 has a frame of 144 by 160, so the scale is min(144 / 256, 320 / 355) =
    // 0.5625 and the shift is about {-16.9, -25.6}. The leftmost place then lands on the frame's
    // left edge, at 0.
    Vec2 low = PLACES.front();
    Vec2 high = PLACES.front();
    for (const Vec2& place : PLACES) {
        low = min(low, place);
        high = max(high, place);
    }
    high = high + Vec2{buttonSize, buttonSize};
    const Vec2 extent = high - low;
    const Vec2 frameSize{area.X * (1 - FRAME_CORNER.X), area.Y * (1 - FRAME_CORNER.Y)};
    // Width is measured against the frame but height against the whole area, because buttons may
    // stand above the frame's top edge. The upper bound keeps a large screen from enlarging the
    // cluster, and an area of no size gives scale 0.
    const double scale = std::clamp(std::min(frameSize.X / extent.X, area.Y / extent.Y), 0.0, 1.0);
    // The shift is never positive: where the frame has room to spare, the places stay where they
    // were laid out.
    return {scale, min({0, 0}, frameSize - high * scale)};
}

class TouchButtons {
public:
    explicit TouchButtons(Client& client);

private:
    struct Button {
        Ref<ImageButton> object;
        Ref<ImageLabel> icon;
        Ref<TextLabel> title;
        std::size_t place = 0;
    };

    void addAction(const ContextAction& action);
    void changeAction(const std::string& name, const std::string& field, const Value& value);
    void removeAction(const std::string& name);
    void answerRequest(const std::string& name);
    std::optional<std::size_t> freePlace() const;
    Button createButton(const Value& info, std::size_t place);
    void passTouches(ImageButton& button, const std::string& name);
    void createContextActionGui();

    Client& client;
    ContextActions& service;
    const std::string upImage;
    const std::string downImage;
    Ref<ScreenGui> gui; // made for the first button
    Ref<Frame> frame;
    // By action name. An empty value is a bound action that has no button; an absent name is an
    // action that is not bound.
    std::map<std::string, std::optional<Button>> actions;
};

TouchButtons::TouchButtons(Client& client)
    : client(client),
      service(client.services.get<ContextActions>()),
      upImage(client.services.get<WebApi>().baseUrl() + "asset/?id=97166444"),
      downImage(client.services.get<WebApi>().baseUrl() + "asset/?id=97166756")
{
    // Both pictures are requested ahead, since the pressed one is otherwise first needed in the
    // middle of a touch.
    for (const auto& image : {upImage, downImage})
        client.services.get<ContentService>().preload(image);
    // The handlers are connected before the bound actions are read, so none can slip between the
    // two. One that arrives by both ways does no harm, as addAction replaces an earlier entry.
    service.Added.connect(this, &TouchButtons::addAction);
    service.Changed.connect(this, &TouchButtons::changeAction);
    service.Removed.connect(this, &TouchButtons::removeAction);
    service.ButtonRequested.connect(this, &TouchButtons::answerRequest);
    for (const auto& action : service.boundActions())
        addAction(action);
}

// An action that finds every place taken stays without a button.
void TouchButtons::addAction(const ContextAction& action)
{
    // An action bound again gives up its old button first. If that button held the last of the
    // seven places, the search below would otherwise find none.
    removeAction(action.name);
    // The entry is made before the early return, so that answerRequest knows the action even when
    // it gets no button.
    actions[action.name] = std::nullopt;
    const auto place = freePlace();
    if (!action.createTouchButton || !client.device.hasTouch || !place)
        return;

    if (!gui)
        createContextActionGui();
    const Button button = createButton(action.info, *place);
    actions[action.name] = button;
    passTouches(*button.object, action.name);
    button.object->Parent = frame;
    if (!gui->Parent)
        gui->Parent = client.screen.playerGui;
}

void TouchButtons::changeAction(const std::string& name, const std::string& field, const Value& value)
{
    const auto button = actions.contains(name) ? actions.at(name) : std::nullopt;
    if (!button)
        return;
    // A value of the wrong type for its field is ignored. A button that is moved by "position"
    // keeps its place number, so no other button is given that place until this one is removed.
    if (const auto text = value.text(); text && field == "image")
        button->icon->Image = *text;
    else if (text && field == "title")
        button->title->Text = *text;
    else if (const auto position = value.as<Dim2>(); position && field == "position")
        button->object->Position = *position;
}

void TouchButtons::removeAction(const std::string& name)
{
    // The entry leaves the map before the button is destroyed, which frees its place. An unknown
    // name yields an empty node and nothing happens.
    if (const auto removed = actions.extract(name); removed && removed.mapped())
        removed.mapped()->object->destroy();
}

void TouchButtons::answerRequest(const std::string& name)
{
    // A bound action without a button is answered with null; a name that is not in the map gets no
    // answer here.
    if (const auto action = actions.find(name); action != actions.end())
        service.answerButtonRequest(name, action->second ? action->second->object : nullptr);
}

std::optional<std::size_t> TouchButtons::freePlace() const
{
    // The lowest free place wins: with 0 and 2 taken, the result is 1. Occupancy is read from the
    // map each time, so removal needs no bookkeeping of its own.
    for (std::size_t place = 0; place < PLACES.size(); ++place) {
        const auto holdsPlace = [&](const auto& action) { return action.second && action.second->place == place; };
        if (std::ranges::none_of(actions, holdsPlace))
            return place;
    }
    return std::nullopt;
}

TouchButtons::Button TouchButtons::createButton(const Value& info, std::size_t place)
{
    const auto icon = Create<ImageLabel>({
        prop::Name = "ActionIcon",
        prop::Position = {0.175, 0, 0.175, 0},
        prop::Size = {0.65, 0, 0.65, 0},
        prop::BackgroundTransparency = 1,
        prop::Image = info["image"].text().value_or(""),
    });
    const auto title = Create<TextLabel>({
        prop::Name = "ActionTitle",
        prop::Size = FULL_SIZE,
        prop::BackgroundTransparency = 1,
        prop::Text = info["title"].text().value_or(""),
        prop::Font = Font::SansBold,
        prop::FontSize = 18,
        prop::TextColor = WHITE,
        prop::OutlineTransparency = 0,
        prop::TextWrapped = true,
    });
    // A height of exactly 320 still counts as small. The size is chosen before the cluster is
    // fitted because it is part of the cluster's extent.
    const double size = client.screen.size().Y <= SMALL_SCREEN_HEIGHT ? SMALL_BUTTON_SIZE : BUTTON_SIZE;
    const Cluster cluster = fitCluster(client.root->AbsoluteSize, size);
    const auto object = Create<ImageButton>({
        prop::Name = "ContextActionButton",
        prop::Position = Dim2::pixels(PLACES.at(place) * cluster.scale + cluster.shift),
        prop::Size = Dim2::pixels(Vec2{size, size} * cluster.scale),
        prop::BackgroundTransparency = 1,
        prop::Image = upImage,
        icon,
        title,
    });
    return {object, icon, title, place};
}

// The first finger owns the button until it lifts; others are ignored meanwhile.
void TouchButtons::passTouches(ImageButton& button, const std::string& name)
{
    // Each connection below gets its own copy of the handler, so the owner is shared through a
    // pointer; held by value, the three copies would disagree about it.
    const auto owner = std::make_shared<std::optional<std::uint64_t>>();
    const auto onTouch = [this, &button, name, owner](const Input& input) {
        if (input.type != InputType::Touch)
            return;
        if (input.began() && !*owner)
            *owner = input.touch;
        // An empty owner matches no touch, so moves and lifts of a finger that never claimed the
        // button end here too.
        if (*owner != input.touch)
            return;
        // The owner is cleared before the picture is chosen, so lifting restores the normal one.
        // The action is still told of the end.
        if (input.state == InputState::End)
            owner->reset();
        button.Image = *owner ? downImage : upImage;
        service.call(name, input);
    };
    button.InputBegan.connect(onTouch);
    button.InputChanged.connect(onTouch);
    button.InputEnded.connect(onTouch);
}

void TouchButtons::createContextActionGui()
{
    frame = Create<Frame>({
        prop::Name = "ContextButtonFrame",
        prop::Visible = !client.input.Modal,
        prop::Position = {FRAME_CORNER.X, 0, FRAME_CORNER.Y, 0},
        prop::Size = {1 - FRAME_CORNER.X, 0, 1 - FRAME_CORNER.Y, 0},
        prop::BackgroundTransparency = 1,
    });
    // The gui has no parent yet; addAction attaches it after the first button is in the frame.
    gui = Create<ScreenGui>({prop::Name = "ContextActionGui", frame});
    client.input.Modal.onChange([this](bool modal) { frame->Visible = !modal; });
}

} // namespace

void runContextActionTouch(Client& client, Script& script)
{
    script.keep<TouchButtons>(client);
}

} // namespace quelmar
