#include "platform/gui/Rebuilt.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace quelmar::test {
namespace {

constexpr int BUILDS = 400;
constexpr int MOST_STEPS = 40;

// Builds one sequence after another from the one before, at random, and checks each step against the same built in a
// storage of its own: what there is of the new one, and what is still there of the one before.
TEST(RebuiltTest, ARandomRunOfBuildsEndsAsTheSameBuiltApart)
{
    std::minstd_rand random{3};
    const auto pick = [&](int count) {
        return static_cast<std::size_t>(std::uniform_int_distribution(0, count - 1)(random));
    };
    std::vector<int> storage;
    Rebuilt<int> built(storage);
    int made = 0;
    for (int build = 0; build < BUILDS; ++build) {
        const std::vector<int> before(storage);
        std::vector<int> expected;
        std::size_t passed = 0;
        built.restart();
        for (std::size_t steps = pick(MOST_STEPS); steps > 0; --steps) {
            const std::size_t first =
                passed + pick(4) - (pick(6) == 0 ? 2 : 0); // now and then in front of those passed
            const std::size_t last = first + pick(6);
            switch (pick(4)) {
            case 0:
            case 1:
                if (first < passed || last > before.size() || !built.has(first))
                    break;
                built.takeOver(first, last);
                expected.insert(expected.end(), before.begin() + static_cast<std::ptrdiff_t>(first),
                                before.begin() + static_cast<std::ptrdiff_t>(last));
                passed = last;
                break;
            case 2:
                for (std::size_t count = pick(4); count > 0; --count) {
                    built.push_back(--made);
                    expected.push_back(made);
                }
                break;
            default:
                built.passOver(last);
                passed = std::max(passed, std::min(last, before.size()));
                break;
            }
            ASSERT_EQ(built.size(), expected.size());
            ASSERT_TRUE(std::equal(expected.begin(), expected.end(), built.begin()));
            for (std::size_t index = 0; index < before.size() + 2; ++index) {
                const bool there = passed <= index && index < before.size();
                ASSERT_EQ(built.has(index), there) << "build " << build << ", index " << index;
                if (there) {
                    ASSERT_EQ(*built.earlier(index), before[index]);
                }
            }
            if (passed < before.size()) {
                const std::size_t end = passed + pick(static_cast<int>(before.size() - passed)) + 1;
                std::vector<int> seen;
                built.allEarlier(passed, end, [&](int each) {
                    seen.push_back(each);
                    return true;
                });
                ASSERT_EQ(seen, std::vector<int>(before.begin() + static_cast<std::ptrdiff_t>(passed),
                                                 before.begin() + static_cast<std::ptrdiff_t>(end)));
            }
        }
        built.finish();
        ASSERT_EQ(storage, expected) << "build " << build;
    }
}

// An element that counts how often it is copied: with no moves of its own, every move is a copy.
struct Counted {
    static inline std::size_t copies = 0;

    int value = 0;

    Counted() = default;
    Counted(int value) : value(value) {}
    Counted(const Counted& other) : value(other.value) { ++copies; }
    Counted& operator=(const Counted& other)
    {
        value = other.value;
        ++copies;
        return *this;
    }
    friend bool operator==(const Counted&, const Counted&) = default;
};

// Many elements added to a long sequence in one build: each element of either is copied a few times, however many
// there are, rather than once for each element held aside at the time.
TEST(RebuiltTest, ManyElementsAddedInOneBuildAreEachCopiedAFewTimes)
{
    constexpr int LENGTH = 3000;
    constexpr std::size_t MOST_COPIES_EACH = 8;
    struct Case {
        const char* name;
        // Builds from the one before, LENGTH long, and returns what it built.
        std::function<std::vector<int>(Rebuilt<Counted>&)> build;
    };
    const auto made = [](std::size_t index) { return -1 - static_cast<int>(index); };
    // LENGTH new elements, before anything of the one before; returns them.
    const auto addInFront = [&](Rebuilt<Counted>& built) {
        std::vector<int> added;
        for (std::size_t index = 0; index < LENGTH; ++index) {
            built.push_back(made(index));
            added.push_back(made(index));
        }
        return added;
    };
    const Case cases[] = {
        {"a run added in front of all",
         [&](Rebuilt<Counted>& built) {
             std::vector<int> expected = addInFront(built);
             built.takeOver(0, LENGTH);
             for (int each = 0; each < LENGTH; ++each)
                 expected.push_back(each);
             return expected;
         }},
        {"one added after each short run",
         [&](Rebuilt<Counted>& built) {
             std::vector<int> expected;
             for (std::size_t first = 0; first < LENGTH; first += 3) {
                 built.takeOver(first, first + 3);
                 built.push_back(made(first));
                 expected.insert(expected.end(), {static_cast<int>(first), static_cast<int>(first + 1),
                                                  static_cast<int>(first + 2), made(first)});
             }
             return expected;
         }},
        {"a run added in front, then every other element left out",
         [&](Rebuilt<Counted>& built) {
             std::vector<int> expected = addInFront(built);
             for (std::size_t kept = 1; kept < LENGTH; kept += 2) {
                 built.passOver(kept);
                 built.takeOver(kept, kept + 1);
                 expected.push_back(static_cast<int>(kept));
             }
             return expected;
         }},
    };
    for (const Case& each : cases) {
        std::vector<Counted> storage;
        for (int value = 0; value < LENGTH; ++value)
            storage.emplace_back(value);
        Rebuilt<Counted> built(storage);
        built.restart();
        Counted::copies = 0;
        const std::vector<int> expected = each.build(built);
        built.finish();
        const std::size_t copies = Counted::copies;
        ASSERT_TRUE(std::ranges::equal(storage, expected, {}, &Counted::value)) << each.name;
        EXPECT_LE(copies, MOST_COPIES_EACH * (LENGTH + expected.size())) << each.name;
    }
}

} // namespace
} // namespace quelmar::test
