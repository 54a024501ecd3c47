// One user's follow relationships, by the other user's id. A game holds one for each pair of players, so they lie in
// a sorted array, and those that are alike travel as one shared record.
#pragma once

#include "common/FollowRelationship.h"

namespace quelmar {

class Relationships {
public:
    struct Entry {
        std::int64_t otherId;
        FollowRelationship relationship;
    };

    // Null when there is no record. Good until the next `set`.
    FollowRelationship* find(std::int64_t otherId);
    void set(std::int64_t otherId, FollowRelationship relationship);
    void erase(std::int64_t otherId);

    // As a `set` of each in turn, so the later of two records for one id holds, but in O(n log n) time: a join answer
    // may list a whole crowd.
    void setAll(std::vector<Entry> records);

    Value toValue() const;

    // The table that holds this one record.
    static Value delta(std::int64_t otherId, FollowRelationship relationship);

private:
    std::vector<Entry> entries; // by `otherId`, each once
};

} // namespace quelmar
