// One user's follow relationships, by the other user's id. A game holds one for each pair of players, so they lie in
// a sorted array, and those that are alike travel as one shared record.
#pragma once

#include "common/FollowRelationship.h"

namespace quelmar {

class Relationships {
public:
    // Null when there is no record. Good until the next `set`.
    FollowRelationship* find(std::int64_t otherId);
    void set(std::int64_t otherId, FollowRelationship relationship);

    Value toValue() const;

    // The table that holds this one record.
    static Value delta(std::int64_t otherId, FollowRelationship relationship);

private:
    struct Entry {
        std::int64_t otherId;
        FollowRelationship relationship;
    };

    std::vector<Entry> entries;
};

} // namespace quelmar
