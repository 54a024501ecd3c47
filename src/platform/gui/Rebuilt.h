// A sequence that each refresh builds anew from the one before it, in the same storage.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace quelmar {

// While a new sequence is built at the front of the storage, the one before stays behind it from the first of its
// elements that has not been passed over. A run taken over from the one before is moved to where it now goes, which is
// no move at all while what comes in front of it takes as much room as before. Taking over a run passes over all in
// front of its end, so the one before is read in its own order: a run in front of what has been passed over is gone,
// and is to be worked out afresh.
//
// A new element, or a run that lands further on than it lay, takes room that the one before still uses: the elements
// there are held aside, in order, and put back as the build reaches them. So the elements between an insertion and
// the next run that has been left out move once, rather than all that follow.
//
// Between builds the storage holds the sequence and nothing else.
template <class T>
class Rebuilt {
public:
    explicit Rebuilt(std::vector<T>& storage) : all(storage), count(storage.size()) {}

    std::size_t size() const { return count; }
    T& operator[](std::size_t index) { return all[index]; }
    const T& operator[](std::size_t index) const { return all[index]; }
    auto begin() { return all.begin(); }
    auto end() { return all.begin() + static_cast<std::ptrdiff_t>(count); }
    auto begin() const { return all.cbegin(); }
    auto end() const { return all.cbegin() + static_cast<std::ptrdiff_t>(count); }

    // Begins a build: what there is becomes the one before.
    void restart()
    {
        before = count;
        passed = 0;
        count = 0;
        held.clear();
    }

    // Ends a build, leaving out what is left of the one before.
    void finish()
    {
        all.resize(count);
        before = passed = 0;
        held.clear();
    }

    // Drops everything, the one before included.
    void clear()
    {
        all.clear();
        count = before = passed = 0;
        held.clear();
    }

    // Whether the elements of the one before from `first` on are still there.
    bool has(std::size_t first) const { return passed <= first && first < before; }

    // That element of the one before, where it is still there.
    const T* earlier(std::size_t index) const
    {
        if (!has(index))
            return nullptr;
        return index - passed < held.size() ? &held[index - passed] : &all[index];
    }

    // Whether each of the elements [first, last) of the one before, which are there, passes the test.
    template <class Test>
    bool allEarlier(std::size_t first, std::size_t last, Test test) const
    {
        std::size_t index = first;
        for (const std::size_t heldEnd = std::min(last, passed + held.size()); index < heldEnd; ++index) {
            if (!test(held[index - passed]))
                return false;
        }
        return std::all_of(all.begin() + static_cast<std::ptrdiff_t>(index),
                           all.begin() + static_cast<std::ptrdiff_t>(last), test);
    }

    // Passes over the elements of the one before in front of `last`, which are no longer needed.
    void passOver(std::size_t last)
    {
        last = std::min(last, before);
        if (last <= passed)
            return;
        held.dropFront(std::min(last - passed, held.size()));
        passed = last;
    }

    // Appends the elements [first, last) of the one before, which are there, and passes over all in front of them.
    void takeOver(std::size_t first, std::size_t last)
    {
        passOver(first);
        for (; passed < last && !held.empty(); ++passed, ++count) {
            if (needsPlace()) {
                held.turn(all[count]);
                continue;
            }
            if (count == all.size())
                all.push_back(held.front());
            else
                all[count] = held.front();
            held.dropFront(1);
        }
        if (passed == last)
            return;
        // The rest lies in the storage, where it is not in front of where it goes.
        if (passed != count)
            std::copy(all.begin() + static_cast<std::ptrdiff_t>(passed),
                      all.begin() + static_cast<std::ptrdiff_t>(last), end());
        count += last - passed;
        passed = last;
    }

    void push_back(const T& element) { put(element); }

private:
    // Elements of the one before, from the first that has not been passed over, taken out of the way of the new: in
    // order round a ring, from `head`. Each is written and read in constant time, and the ring keeps its room from one
    // build to the next.
    class Held {
    public:
        std::size_t size() const { return count; }
        bool empty() const { return count == 0; }
        const T& operator[](std::size_t index) const { return ring[at(index)]; }
        const T& front() const { return ring[head]; }

        void clear() { head = count = 0; }

        // Puts the first in the place of `element`, which comes last.
        void turn(T& element)
        {
            T& last = ring[at(count)]; // the first's own place where the ring is full
            if (&last == &ring[head]) {
                std::swap(last, element);
            } else {
                last = std::move(element);
                element = std::move(ring[head]);
            }
            head = at(1);
        }

        void push_back(const T& element)
        {
            if (count == ring.size()) {
                // Laid out anew from the front, with room for as many again.
                std::vector<T> larger;
                larger.reserve(std::max(2 * count, SMALLEST_RING));
                for (std::size_t index = 0; index < count; ++index)
                    larger.push_back(ring[at(index)]);
                larger.resize(larger.capacity());
                ring.swap(larger);
                head = 0;
            }
            ring[at(count)] = element;
            ++count;
        }

        void dropFront(std::size_t dropped)
        {
            count -= dropped;
            head = count == 0 ? 0 : at(dropped);
        }

    private:
        std::size_t at(std::size_t index) const
        {
            const std::size_t fromHead = ring.size() - head;
            return index < fromHead ? head + index : index - fromHead;
        }

        // Room for what a row or two of a list hold, which is what a frame most often adds.
        static constexpr std::size_t SMALLEST_RING = 8;

        std::vector<T> ring;
        std::size_t head = 0;
        std::size_t count = 0;
    };

    // Whether the place behind the new sequence holds an element of the one before that is still needed. Of those, the
    // ones from `passed + held.size()` on lie at their own index in the storage.
    bool needsPlace() const
    {
        const std::size_t storedFrom = passed + held.size();
        return count == storedFrom && storedFrom < before;
    }

    // Writes the element at the end of the new sequence, holding aside the one there that the one before still needs.
    void put(const T& element)
    {
        if (needsPlace())
            held.push_back(all[count]);
        if (count == all.size())
            all.push_back(element);
        else
            all[count] = element;
        ++count;
    }

    std::vector<T>& all;
    std::size_t count = 0;  // of the new sequence, at the front of the storage
    std::size_t before = 0; // of the one before
    std::size_t passed = 0; // of the one before: those in front of this are gone
    Held held;
};

} // namespace quelmar
