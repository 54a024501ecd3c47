// A tutorial: its frame, the order of its pages and the transitions between them. All its state is in its objects.
#include "Libraries/QmrGui/Looks.h"
#include "Libraries/QmrGui/QmrGui.h"

namespace quelmar {
namespace widgets {
namespace {

constexpr Dim2 MIDDLE_POSITION{0.2, 0, 0.2, 0};
constexpr Dim2 MIDDLE_SIZE{0.6, 0, 0.6, 0};
constexpr Vec2 SEED{50, 50}; // what a first page grows from and a last one shrinks to
constexpr Motion TRANSITION{Curve::Quad, Ease::InOut, 0.3};

std::string pageName(std::int64_t number)
{
    return "TutorialPage" + std::to_string(number);
}

// The parts of a tutorial frame. They do not hold the frame, so the pages' buttons may hold them.
class Theater {
public:
    explicit Theater(const Frame& tutorial)
        : pages(tutorial.findChild<Frame>("Pages")),
          panel(tutorial.findChild<Frame>("TransitionFrame")),
          current(tutorial.findChild<ObjectValue>("CurrentTutorialPage"))
    {
    }

    // Null when there is no page of that number, or when the tutorial is gone.
    Ref<GuiObject> page(int number) const
    {
        const auto holder = pages.lock();
        return holder ? holder->findChild<GuiObject>(pageName(number)) : nullptr;
    }

    // The first visible page; any other is hidden.
    Ref<GuiObject> pageOnShow() const
    {
        const auto holder = pages.lock();
        if (!holder)
            return nullptr;
        Ref<GuiObject> first;
        for (const auto& each : holder->children<GuiObject>()) {
            if (first)
                each->Visible = false;
            else if (each->Visible)
                first = each;
        }
        return first;
    }

    // The panel's visibility is the only mark of a running transition: TransitionTutorialPages
    // shows the panel, and the end of the tween hides it.
    bool isInTransition() const { return panel->Visible; }

    // Either page may be null.
    void TransitionTutorialPages(const Ref<GuiObject>& from, const Ref<GuiObject>& to) const;

private:
    std::weak_ptr<Frame> pages;
    Ref<Frame> panel;
    std::weak_ptr<ObjectValue> current;
};

// The defaults stand in for a missing page: a small square in the middle.
struct Place {
    Dim2 size = Dim2::pixels(SEED);
    Dim2 position = centered(SEED);
};

// Leaves the page hidden. A page sizes itself when it is shown.
Place placeOf(const Ref<GuiObject>& page)
{
    if (!page)
        return {};
    // The page must be visible before its size is read, or the result would be the size from its
    // last showing.
    page->Visible = true;
    const Place place{page->Size, page->Position};
    page->Visible = false;
    return place;
}

void Theater::TransitionTutorialPages(const Ref<GuiObject>& from, const Ref<GuiObject>& to) const
{
    const auto onShow = current.lock();
    if (!onShow)
        return;
    // Needed even when the result goes unused below, because it also hides the page that is being
    // left.
    const Place start = placeOf(from);
    // If a transition is already running, the panel keeps its present size and place, and the new
    // tween carries on from there.
    if (!isInTransition())
        Set(panel, {prop::Size = start.size, prop::Position = start.position, prop::Visible = true});
    // No page counts as current while the panel moves. With a null `to` the value stays null
    // afterwards, which is how a tutorial closes.
    onShow->Value = nullptr;

    const Place target = placeOf(to);
    // The callback holds its own Refs, so the panel and the next page last until the tween ends.
    panel->tweenSizeAndPosition(target.size, target.position, TRANSITION, [panel = panel, onShow, to] {
        panel->Visible = false;
        if (to) {
            to->Visible = true;
            onShow->Value = to;
        }
    });
}

// Makes the named button of one page lead to another. An active button has been linked before.
void link(const Theater& theater, const Ref<GuiObject>& from, const std::string& buttonName, const Ref<GuiObject>& to,
          const std::string& role)
{
    const auto turner = from->findChild<TextButton>(buttonName);
    if (!turner)
        throw Error(role + " has no " + buttonName);
    // Relies on turners being made inactive, as makeTurner does. The line at the end of this
    // function sets the mark that is tested here.
    if (turner->Active)
        throw Error(buttonName + " already Active on " + role +
                    ", please only add pages with QmrGui.AddTutorialPage function");
    // The button belongs to `from`, so a Ref to that page would be a cycle. A page that is gone by
    // the time of the click locks to null, which the transition accepts.
    turner->Clicked.connect([theater, from = std::weak_ptr(from), to = std::weak_ptr(to)] {
        theater.TransitionTutorialPages(from.lock(), to.lock());
    });
    Set(turner, {prop::Active = true, prop::Visible = true});
}

} // namespace
} // namespace widgets

using namespace widgets;

Tutorial QmrGui::CreateTutorial(const std::string& name, const std::string& tutorialKey, bool createButtons) const
{
    const auto frame = clearFrame(
        "Tutorial-" + name,
        {
            prop::Position = MIDDLE_POSITION,
            prop::Size = MIDDLE_SIZE,
            Create<Frame>({prop::Name = "TransitionFrame", prop::Skin = Skin::RoundedDialog,
                           prop::Position = MIDDLE_POSITION, prop::Size = MIDDLE_SIZE, prop::Visible = false}),
            Create<ObjectValue>({prop::Name = "CurrentTutorialPage"}),
            Create<BoolValue>({prop::Name = "Buttons", prop::Value = createButtons}),
            clearFrame("Pages", {prop::Size = FULL_SIZE}),
        });
    // Looks up the frame's children by name, so it can be made only after they are in place.
    const Theater theater(*frame);

    // With alwaysShow the record of finished tutorials is not asked. The client is held by
    // reference and must outlive these functions.
    const auto show = [theater, tutorialKey, &client = client](bool alwaysShow) {
        if (!alwaysShow && client.settings->hasFinishedTutorial(tutorialKey))
            return;
        client.log.print("Showing tutorial-" + tutorialKey);
        const auto first = theater.page(1);
        // At least one page must have been added before the tutorial is shown.
        if (!first)
            throw Error("Could not find TutorialPage1");
        theater.TransitionTutorialPages(theater.pageOnShow(), first);
    };
    const auto dismiss = [theater, tutorialKey, &client = client] {
        // During a transition no page is visible, so the panel has to be asked too. With neither
        // on screen there is nothing to shrink, yet the tutorial is still recorded as finished.
        if (const auto page = theater.pageOnShow(); page || theater.isInTransition())
            theater.TransitionTutorialPages(page, nullptr);
        client.settings->setTutorialFinished(tutorialKey);
    };
    // A number without a page gives null, so the tutorial closes, but unlike dismiss this does not
    // record it as finished.
    const auto gotoPage = [theater](int number) {
        theater.TransitionTutorialPages(theater.pageOnShow(), theater.page(number));
    };
    return {frame, Control<bool>(show), dismiss, gotoPage};
}

void QmrGui::AddTutorialPage(const Ref<Frame>& tutorial, const Ref<Frame>& tutorialPage) const
{
    const auto pages = tutorial->findChild("Pages");
    const auto buttons = tutorial->findChild<BoolValue>("Buttons");
    if (!pages || !buttons)
        throw Error(tutorial->Name.get() + " is not a tutorial");
    // Without linked buttons the page's own turners would lead nowhere, so they are taken out of
    // it.
    if (!buttons->Value) {
        for (const char* name : {"NextButton", "PrevButton"}) {
            if (const auto unused = tutorialPage->findChild(name))
                unused->Parent = nullptr;
        }
    }

    // Read before the new page joins, so with two pages present the new one becomes TutorialPage3.
    // The last child is taken to be the previous page, so pages must be added in reading order.
    const auto earlier = pages->children();
    tutorialPage->Name = pageName(std::ssize(earlier) + 1);
    if (!earlier.empty()) {
        const auto previous = as<GuiObject>(earlier.back());
        if (!previous)
            throw Error("All elements under Pages must be GuiObjects");
        if (buttons->Value) {
            const Theater theater(*tutorial);
            // Links both ways between neighbours. The first page's PrevButton and the last page's
            // NextButton are never linked, and so stay hidden.
            link(theater, previous, "NextButton", tutorialPage, "previousPage");
            link(theater, tutorialPage, "PrevButton", previous, "tutorialPage");
        }
    }
    // Done last, so a page that failed a check above does not join the tutorial.
    tutorialPage->Parent = pages;
}

} // namespace quelmar
