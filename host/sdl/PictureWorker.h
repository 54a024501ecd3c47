// Draws the glyphs of a colour face on a thread of its own: they are bitmaps that are costly to decode and scale, and
// a line of new ones would stall its frame.
#pragma once

#include "sdl/Typeface.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace quelmar::host {

class PictureWorker {
public:
    // The face is opened on the worker, apart from any other copy of it.
    explicit PictureWorker(FontFile file);
    PictureWorker(const PictureWorker&) = delete;
    // Finishes the glyph being drawn and drops the rest.
    ~PictureWorker();

    struct Drawn {
        std::uint64_t ticket = 0;
        Typeface::Glyph glyph;
    };

    void request(std::uint64_t ticket, std::uint32_t glyph, double pixelsPerEm);

    // What has been drawn since the last call.
    std::vector<Drawn> takeDrawn();

    // Waits until every glyph asked for has been drawn.
    void finish();

private:
    struct Job {
        std::uint64_t ticket;
        std::uint32_t glyph;
        double pixelsPerEm;
    };

    void work();

    FontFile file;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Job> jobs;
    std::vector<Drawn> drawn;
    bool busy = false;
    bool stopping = false;
    std::thread worker;
};

} // namespace quelmar::host
