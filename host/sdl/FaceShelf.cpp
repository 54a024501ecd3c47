/*
 * Opens typefaces ahead of need on a thread of its own, or in the caller's thread when the caller
 * comes first. An entry goes from Waiting through Opening to Open under the mutex, which open()
 * releases during the slow work. The thread takes the listed faces first and then looks up the
 * likely ones, whose entries are shared with get() by file.
 */
#include "sdl/FaceShelf.h"

#include "platform/runtime/Error.h"

#include <hb.h>

namespace quelmar::host {
namespace {

constexpr double WARMING_PIXELS_PER_EM = 16;

// Makes the face read the tables that shaping and drawing need, so that the first line set in it does not.
void warm(Typeface& face)
{
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, "a", -1, 0, -1);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(face.shaper(), buffer, nullptr, 0);
    // After shaping, `codepoint` holds the glyph's number in the face, not the character.
    const unsigned glyph =
        hb_buffer_get_length(buffer) > 0 ? hb_buffer_get_glyph_infos(buffer, nullptr)[0].codepoint : 0;
    hb_buffer_destroy(buffer);
    if (!face.isColored())
        face.draw(glyph, WARMING_PIXELS_PER_EM);
}

FcConfig* ownConfiguration()
{
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config)
        throw Error("cannot read the font configuration");
    return config;
}

} // namespace

FaceShelf::FaceShelf(std::vector<Wanted> order, std::vector<Likely> likely)
    : config(ownConfiguration()), faces(config.get()), likely(std::move(likely))
{
    for (const Wanted& wanted : order)
        entries.push_back({wanted});
    // Started last: from here on nothing is added to `entries`, so a reference into it stays valid
    // while the lock is released.
    opener = std::thread([this] { openAll(); });
}

FaceShelf::~FaceShelf()
{
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    // Waits for a face that is being opened, as openAll() looks at `stopping` only between faces.
    opener.join();
}

Typeface& FaceShelf::get(std::string_view families, bool bold)
{
    std::unique_lock lock(mutex);
    for (Entry& entry : entries) {
        if (entry.wanted.families != families || entry.wanted.bold != bold)
            continue;
        return take(entry, lock);
    }
    lock.unlock();
    auto& other = others[{families, bold}];
    // A failure leaves the slot null, so the next call tries again, whereas an entry keeps its
    // error and raises it each time.
    if (!other)
        other = std::make_unique<Typeface>(faces.named(families, bold), bold);
    return *other;
}

Typeface& FaceShelf::get(const FontFile& file, bool bold)
{
    std::unique_lock lock(mutex);
    return take(found.try_emplace({file.path, file.index, bold}, Entry{{{}, bold}, file}).first->second, lock);
}

Typeface& FaceShelf::take(Entry& entry, std::unique_lock<std::mutex>& lock)
{
    if (entry.state == State::Waiting)
        open(entry, lock);
    opened.wait(lock, [&] { return entry.state == State::Open; });
    if (entry.error)
        std::rethrow_exception(entry.error);
    return *entry.face;
}

void FaceShelf::openAll()
{
    std::unique_lock lock(mutex);
    for (Entry& entry : entries) {
        if (stopping)
            return;
        if (entry.state == State::Waiting)
            open(entry, lock);
    }
    for (const bool bold : {false, true}) {
        for (const Likely& script : likely) {
            if (stopping)
                return;
            openLikely(script, bold, lock);
        }
    }
}

void FaceShelf::openLikely(const Likely& script, bool bold, std::unique_lock<std::mutex>& lock)
{
    lock.unlock();
    const FontFile* file = faces.find(std::span(&script.letter, 1), script.script, script.language, bold);
    lock.lock();
    if (!file)
        return;
    // Scripts that lead to the same file and weight share an entry, so the face is opened once.
    Entry& entry = found.try_emplace({file->path, file->index, bold}, Entry{{{}, bold}, *file}).first->second;
    if (entry.state == State::Waiting)
        open(entry, lock);
}

void FaceShelf::open(Entry& entry, std::unique_lock<std::mutex>& lock)
{
    // Set before the lock is released, so that no second thread opens the same face; others wait
    // in take().
    entry.state = State::Opening;
    lock.unlock();
    std::unique_ptr<Typeface> face;
    std::exception_ptr error;
    try {
        const Wanted& wanted = entry.wanted;
        face = std::make_unique<Typeface>(entry.file ? *entry.file : faces.named(wanted.families, wanted.bold),
                                          wanted.bold);
        warm(*face);
    } catch (...) {
        // Kept for take() to raise in the thread that asks; leaving openAll()'s thread, it would
        // end the program.
        error = std::current_exception();
    }
    lock.lock();
    entry.face = std::move(face);
    entry.error = error;
    // Reached after a failure too; otherwise take() would wait for ever.
    entry.state = State::Open;
    opened.notify_all();
}

} // namespace quelmar::host
