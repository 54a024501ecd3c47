/*
 * Binds handlers, jobs and connections to the lifetime of scene objects. A root keeps its widget
 * alive through a handler that captures it and does nothing else, repeated requests for a job
 * collapse into one delayed run, and a scoped connection comes and goes as its scope enters and
 * leaves the game.
 */
#include "Libraries/QmrGui/Widget.h"

namespace quelmar::widgets {

Widget::Widget(Object& root) : life(std::make_shared<Life>(Life{root.weak_from_this(), {}})) {}

// An object holds its handlers until it is destroyed or freed, or until the script that connected them ends.
void Widget::keep(Object& root, Ref<Widget> widget)
{
    root.Destroying.connect([widget = std::move(widget)] {});
}

void NextFrame::request()
{
    if (std::exchange(*isDue, true))
        return;
    // The task carries its own copies of the flag and the job. The flag falls before the job runs,
    // so a request made inside the job schedules another run.
    tasks.delay(0, [isDue = isDue, job = job] {
        *isDue = false;
        job();
    });
}

void followHover(GuiObject& object, const std::function<void(bool isOver)>& onHover)
{
    object.PointerEntered.connect([onHover] { onHover(true); });
    object.PointerLeft.connect([onHover] { onHover(false); });
}

Ref<ScreenGui> getScreenRootAncestor(const Ref<Object>& instance)
{
    if (auto root = as<ScreenGui>(instance))
        return root;
    return instance ? instance->findAncestorOfClass<ScreenGui>() : nullptr;
}

void ScopedConnect(Object& scope, std::function<Connection()> connect, Job sync)
{
    const auto check = [&scope, connect = std::move(connect), sync = std::move(sync),
                        held = std::make_shared<Connections>()] {
        // A move within the game also lands here; the connection already held then keeps a second
        // one from being made.
        if (!scope.isLive()) {
            held->clear();
        } else if (held->empty()) {
            *held += connect();
            sync();
        }
    };
    scope.AncestryChanged.connect(check);
    check();
}

} // namespace quelmar::widgets
