// Who follows whom, as the server tells it to a client.
#pragma once

#include "platform/runtime/Value.h"

namespace quelmar {

// Of one user, the owner, toward another. It travels in records that are keyed by the other's id as decimal text.
struct FollowRelationship {
    bool IsFollower = false;  // the other follows the owner
    bool IsFollowing = false; // the owner follows the other

    static FollowRelationship from(const Value& record)
    {
        return {record["IsFollower"].isTrue(), record["IsFollowing"].isTrue()};
    }

    bool IsMutual() const { return IsFollower && IsFollowing; }

    // The same facts with the other user as the owner.
    FollowRelationship mirrored() const { return {IsFollowing, IsFollower}; }

    Value toValue() const
    {
        return Record{{"IsFollower", IsFollower}, {"IsFollowing", IsFollowing}, {"IsMutual", IsMutual()}};
    }
};

} // namespace quelmar
