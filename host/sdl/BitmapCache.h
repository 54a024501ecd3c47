// Keeps the bitmaps of recent frames, as many as the frames use.
#pragma once

#include "sdl/Bitmap.h"

#include <algorithm>
#include <map>
#include <utility>

namespace quelmar::host {

// Two generations: when the young one is full it becomes the old one, and what was not used again is dropped. A budget
// that grows with frames is at least twice what one frame uses, so that a screen full of different bitmaps is kept
// whole and redrawn from the cache; its user tells where its frames end. `Value` has `bytes()`.
template <class Key, class Value = Bitmap>
class BitmapCache {
public:
    enum class Budget { Fixed, GrowsWithFrames };

    explicit BitmapCache(std::size_t leastBytesPerGeneration, Budget kind = Budget::Fixed)
        : least(leastBytesPerGeneration), budget(least), growsWithFrames(kind == Budget::GrowsWithFrames)
    {
    }

    // Valid until the next call.
    template <class Make>
    const Value& get(const Key& key, Make make)
    {
        if (const Value* found = find(key))
            return *found;
        return add(key, make());
    }

    // Null when it is not kept.
    const Value* find(const Key& key)
    {
        if (const auto found = young.find(key); found != young.end()) {
            usedThisFrame += found->second.bytes() + ENTRY_OVERHEAD;
            return &found->second;
        }
        auto survivor = old.extract(key);
        return survivor ? &add(key, std::move(survivor.mapped())) : nullptr;
    }

    // For a key that is not kept yet.
    const Value& add(const Key& key, Value value)
    {
        // Within a frame too, so that what it has used stays at least in the old generation.
        if (growsWithFrames)
            budget = std::max(budget, 2 * usedThisFrame);
        if (used > budget) {
            old = std::exchange(young, {});
            used = 0;
        }
        const std::size_t size = value.bytes() + ENTRY_OVERHEAD;
        used += size;
        usedThisFrame += size;
        return young.emplace(key, std::move(value)).first->second;
    }

    void endFrame()
    {
        if (growsWithFrames)
            budget = std::max(least, 2 * usedThisFrame);
        usedThisFrame = 0;
    }

private:
    static constexpr std::size_t ENTRY_OVERHEAD = 256;

    std::size_t least;
    std::size_t budget;
    std::size_t used = 0;
    std::size_t usedThisFrame = 0;
    bool growsWithFrames;
    std::map<Key, Value> young;
    std::map<Key, Value> old;
};

} // namespace quelmar::host
