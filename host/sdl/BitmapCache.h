// Keeps recently used bitmaps within a budget.
#pragma once

#include "sdl/Bitmap.h"

#include <map>
#include <utility>

namespace quelmar::host {

// Two generations: when the young one is full it becomes the old one, and what was not used again is dropped.
template <class Key>
class BitmapCache {
public:
    explicit BitmapCache(std::size_t bytesPerGeneration) : budget(bytesPerGeneration) {}

    // Valid until the next call.
    template <class Make>
    const Bitmap& get(const Key& key, Make make)
    {
        if (const auto found = young.find(key); found != young.end())
            return found->second;
        auto survivor = old.extract(key);
        Bitmap bitmap = survivor ? std::move(survivor.mapped()) : make();
        if (used > budget) {
            old = std::exchange(young, {});
            used = 0;
        }
        used += bitmap.bytes() + ENTRY_OVERHEAD;
        return young.emplace(key, std::move(bitmap)).first->second;
    }

private:
    static constexpr std::size_t ENTRY_OVERHEAD = 256;

    std::size_t budget;
    std::size_t used = 0;
    std::map<Key, Bitmap> young;
    std::map<Key, Bitmap> old;
};

} // namespace quelmar::host
