// The state behind a widget's objects, and how it comes to live exactly as long as they do.
#pragma once

#include "platform/Platform.h"

namespace quelmar::widgets {

// The root object owns the widget, and the widget its other objects. Handlers and the functions that the caller gets
// own nothing, so there is no cycle: destroying the root, letting go of it or ending the script frees everything.
class Widget {
public:
    Widget(const Widget&) = delete;

    // Builds a `W` from the root and the arguments, and leaves it with the root.
    template <class W, class Root, class... Args>
    static W& attach(const Ref<Root>& root, Args&&... args)
    {
        const auto widget = std::make_shared<W>(*root, std::forward<Args>(args)...);
        widget->life->widget = widget;
        keep(*root, widget);
        return *widget;
    }

    // The function, to be called at any later time. It holds the widget and its root while it runs, and does nothing
    // once they are gone.
    template <class F>
    auto guarded(F function) const
    {
        return Guarded<F>{life, std::move(function)};
    }

    template <class W, class... Params>
    auto guarded(void (W::*method)(Params...))
    {
        return guarded(bindMethod(static_cast<W*>(this), method));
    }

protected:
    explicit Widget(Object& root);
    ~Widget() = default;

private:
    struct Life {
        std::weak_ptr<Object> root;
        std::weak_ptr<Widget> widget;
    };

    template <class F>
    struct Guarded {
        template <class... Args>
        requires std::invocable<const F&, Args...>
        void operator()(Args&&... args) const
        {
            const auto root = life->root.lock();
            const auto widget = life->widget.lock();
            if (root && widget && !root->isDestroyed())
                function(std::forward<Args>(args)...);
        }

        Ref<const Life> life;
        F function;
    };

    static void keep(Object& root, Ref<Widget> widget);

    const Ref<Life> life;
};

// A job that runs on the next frame, once however often it is asked for until then.
class NextFrame {
public:
    NextFrame(Tasks& tasks, Job job) : tasks(tasks), job(std::move(job)) {}

    void request();

private:
    Tasks& tasks;
    Job job;
    Ref<bool> isDue = std::make_shared<bool>(false);
};

// Calls `onHover` with true when the pointer comes onto the object, and with false when it leaves.
void followHover(GuiObject& object, const std::function<void(bool isOver)>& onHover);

// The object itself or its nearest ancestor that is a screen root; null when there is none.
Ref<ScreenGui> getScreenRootAncestor(const Ref<Object>& instance);

// Holds the connection that `connect` makes only while `scope` is in the game, and calls `sync` on each arrival.
void ScopedConnect(Object& scope, std::function<Connection()> connect, Job sync);

} // namespace quelmar::widgets
