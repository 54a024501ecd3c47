/*
 * Keeps one label per line that passes the filter in step with a message list, and reports the
 * height after each layout. Requests for a refresh are gathered into one delayed layout, while
 * showing the view or switching the wrapping lays out directly.
 */
#include "Modules/DeveloperConsoleModule/LogView.h"

namespace quelmar::console {
namespace {

constexpr LineLabels::Look LINE_LOOK{
    .width = {1, -5},
    .smallestHeight = 2048,
    .top = 1,
    .gapAfterTallLine = 4,
};
constexpr double BOTTOM_MARGIN = 4;

} // namespace

LogView::LogView(const Primitives& make, const MessageList& messages, MessageFilter filter)
    : Frame(make.FolderFrame({prop::Name = "Output", prop::Clips = true})),
      tasks(make.client.tasks),
      messages(messages),
      labels(Frame, LINE_LOOK, std::move(filter))
{
    Frame->AbsoluteSize.onChange([this](Vec2 size) {
        // A change of height alone asks for no layout.
        if (std::exchange(width, size.X) != size.X)
            RefreshMessages();
    });
}

void LogView::SetVisible(bool visible)
{
    if (std::exchange(Visible, visible) == visible)
        return;
    if (visible)
        layOut();
    else
        labels.clear();
}

void LogView::SetTextWrappedEnabled(bool enabled)
{
    if (std::exchange(isWrapped, enabled) != enabled)
        layOut();
}

void LogView::RefreshMessages()
{
    // Visibility is tested first, so a hidden view never marks a refresh as pending.
    if (!Visible || std::exchange(refreshIsPending, true))
        return;
    tasks.delay(0, [this] {
        // Cleared before the layout, so that a request made during it gets a layout of its own.
        refreshIsPending = false;
        layOut();
    });
}

void LogView::refilter()
{
    labels.invalidate();
    RefreshMessages();
}

void LogView::layOut()
{
    if (Visible)
        HeightChanged.fire(labels.layOut(messages, isWrapped) + BOTTOM_MARGIN);
}

} // namespace quelmar::console
