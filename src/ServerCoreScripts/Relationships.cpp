/*
 * Looks records up by binary search, which works only while the array stays sorted by id with no
 * id twice; `set`, `erase` and `setAll` each preserve that. `toValue` and `delta` turn records
 * into tables keyed by the id as text, both taking their values from the same four prebuilt
 * records.
 */
#include "ServerCoreScripts/Relationships.h"

#include <algorithm>
#include <bit>

namespace quelmar {
namespace {

// Two booleans allow four records, built on the first call. Follower picks the row and following
// the column, so {true, false} is RECORDS[1][0].
const Value& sharedRecord(FollowRelationship relationship)
{
    static const Value RECORDS[2][2]{
        {FollowRelationship{false, false}.toValue(), FollowRelationship{false, true}.toValue()},
        {FollowRelationship{true, false}.toValue(), FollowRelationship{true, true}.toValue()},
    };
    return RECORDS[relationship.IsFollower][relationship.IsFollowing];
}

} // namespace

FollowRelationship* Relationships::find(std::int64_t otherId)
{
    // The search gives the first id not below `otherId`, which may be a larger one or the end,
    // hence both checks.
    const auto place = std::ranges::lower_bound(entries, otherId, {}, &Entry::otherId);
    return place != entries.end() && place->otherId == otherId ? &place->relationship : nullptr;
}

void Relationships::set(std::int64_t otherId, FollowRelationship relationship)
{
    const auto place = std::ranges::lower_bound(entries, otherId, {}, &Entry::otherId);
    if (place != entries.end() && place->otherId == otherId)
        place->relationship = relationship;
    else
        entries.insert(place, {otherId, relationship});
}

void Relationships::erase(std::int64_t otherId)
{
    const auto place = std::ranges::lower_bound(entries, otherId, {}, &Entry::otherId);
    if (place != entries.end() && place->otherId == otherId)
        entries.erase(place);
}

void Relationships::setAll(std::vector<Entry> records)
{
    // Stability keeps records of one id in the order given, so the last of a run is the latest.
    std::ranges::stable_sort(records, {}, &Entry::otherId);
    std::vector<Entry> merged;
    // Room for a power of two, as one insertion at a time would leave: every later joiner adds one record, and a list
    // that fitted exactly would double at the first of them.
    merged.reserve(std::bit_ceil(entries.size() + records.size()));
    auto kept = entries.begin();
    for (auto record = records.begin(); record != records.end(); ++record) {
        if (std::next(record) != records.end() && std::next(record)->otherId == record->otherId)
            continue; // a later one holds
        // Older entries with smaller ids are copied and one with the same id is dropped for the
        // new record. With entries 2, 5, 9 and records 5, 7, this yields 2, new 5, 7, and the 9
        // follows after the loop.
        for (; kept != entries.end() && kept->otherId <= record->otherId; ++kept) {
            if (kept->otherId < record->otherId)
                merged.push_back(*kept);
        }
        merged.push_back(*record);
    }
    merged.insert(merged.end(), kept, entries.end());
    entries = std::move(merged);
}

Value Relationships::toValue() const
{
    Record table;
    // Text order can differ from numeric order ("10" sorts before "9"), so the end is merely a
    // hint.
    for (const auto& [otherId, relationship] : entries)
        table.emplace_hint(table.end(), std::to_string(otherId), sharedRecord(relationship));
    return table;
}

Value Relationships::delta(std::int64_t otherId, FollowRelationship relationship)
{
    return Record{{std::to_string(otherId), sharedRecord(relationship)}};
}

} // namespace quelmar
