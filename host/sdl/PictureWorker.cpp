/*
 * Queues glyphs for one thread, which draws them in the order of their requests and keeps each
 * result with its ticket until takeDrawn() collects it. One mutex guards the queue, the results
 * and both flags. One condition variable announces new jobs, finished ones and the stop.
 */
#include "sdl/PictureWorker.h"

#include <utility>

namespace quelmar::host {

// The thread is the last member, so it starts once the mutex, the queue and the flags exist.
PictureWorker::PictureWorker(FontFile file) : file(std::move(file)), worker([this] { work(); }) {}

PictureWorker::~PictureWorker()
{
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    worker.join();
}

void PictureWorker::request(std::uint64_t ticket, std::uint32_t glyph, double pixelsPerEm)
{
    {
        const std::lock_guard lock(mutex);
        jobs.push_back({ticket, glyph, pixelsPerEm});
    }
    changed.notify_all();
}

std::vector<PictureWorker::Drawn> PictureWorker::takeDrawn()
{
    const std::lock_guard lock(mutex);
    return std::exchange(drawn, {});
}

void PictureWorker::finish()
{
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return jobs.empty() && !busy; });
}

void PictureWorker::work()
{
    std::unique_ptr<Typeface> face;
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return stopping || !jobs.empty(); });
        if (stopping)
            return;
        const Job job = jobs.front();
        jobs.pop_front();
        // Set before the lock is released: otherwise finish() could find the queue empty and
        // return while this glyph is still being drawn.
        busy = true;
        lock.unlock();
        Typeface::Glyph glyph;
        try {
            if (!face)
                face = std::make_unique<Typeface>(file, false);
            glyph = face->draw(job.glyph, job.pixelsPerEm);
        } catch (const std::exception&) {
            // The face that shaped the glyph is open, so this one opens too; an empty glyph draws nothing.
        }
        lock.lock();
        drawn.push_back({job.ticket, std::move(glyph)});
        busy = false;
        changed.notify_all();
    }
}

} // namespace quelmar::host
