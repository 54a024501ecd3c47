#include "platform/gui/Rebuilt.h"

#include <gtest/gtest.h>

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
                if (int* const inPlace = built.inPlace(first)) {
                    ASSERT_EQ(expected.size(), first);
                    ASSERT_EQ(*inPlace, before[first]);
                }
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

} // namespace
} // namespace quelmar::test
