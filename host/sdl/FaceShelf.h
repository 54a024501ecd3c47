// The faces that text may need, opened one after another on a thread of their own, so that a frame seldom waits.
#pragma once

#include "sdl/FaceFinder.h"
#include "sdl/Typeface.h"

#include <condition_variable>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace quelmar::host {

class FaceShelf {
public:
    struct Wanted {
        std::string_view families; // as Typeface takes them; must outlive the shelf
        bool bold = false;
    };

    // A script that text is likely to be written in, and one of its letters.
    struct Likely {
        ScriptCode script;
        std::string_view language; // as the finder takes it; must outlive the shelf
        char32_t letter;
    };

    // Starts opening the faces in this order, then those that the finder gives the likely scripts, regular and then
    // bold.
    FaceShelf(std::vector<Wanted> order, std::vector<Likely> likely);
    FaceShelf(const FaceShelf&) = delete;
    // Waits only for the face being opened.
    ~FaceShelf();

    // A face that nobody has started to open is opened at once by the caller, and one being opened is waited for,
    // so that a frame waits for one face at most. Raises the error of a face that cannot be opened.
    Typeface& get(std::string_view families, bool bold);
    // A face that the finder found, likewise.
    Typeface& get(const FontFile& file, bool bold);

    // Looks in the shelf's own font configuration, which ends with the shelf and leaves others alone.
    FaceFinder& finder() { return faces; }

private:
    enum class State { Waiting, Opening, Open };

    struct Entry {
        Wanted wanted;
        std::optional<FontFile> file; // where the finder found it; else found by the families
        State state = State::Waiting;
        std::unique_ptr<Typeface> face;
        std::exception_ptr error;
    };

    struct DestroyConfig {
        void operator()(FcConfig* config) const { FcConfigDestroy(config); }
    };

    void openAll();
    void openLikely(const Likely& script, bool bold, std::unique_lock<std::mutex>& lock);
    // Waits for the entry, opening it where nobody has begun to.
    Typeface& take(Entry& entry, std::unique_lock<std::mutex>& lock);
    // Opens the entry, which the caller has claimed, outside the lock.
    void open(Entry& entry, std::unique_lock<std::mutex>& lock);

    std::unique_ptr<FcConfig, DestroyConfig> config; // the first made and the last to go
    FaceFinder faces;
    std::mutex mutex;
    std::condition_variable opened;
    std::vector<Entry> entries;                                                    // never resized after the start
    std::map<std::pair<std::string_view, bool>, std::unique_ptr<Typeface>> others; // the caller's thread only
    std::map<std::tuple<std::string, int, bool>, Entry> found; // by the file, its index and the weight
    std::vector<Likely> likely;
    bool stopping = false;
    std::thread opener;
};

} // namespace quelmar::host
