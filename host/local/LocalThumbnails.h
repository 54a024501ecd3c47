// A console's avatars: the web site's thumbnails.
#pragma once

#include "local/LocalWeb.h"
#include "platform/services/ThumbnailLoader.h"

namespace quelmar::host {

class LocalThumbnails : public ThumbnailLoader {
public:
    explicit LocalThumbnails(LocalGame& game) : game(game) {}

    // A guest has no avatar.
    Pending<std::string> loadSmallAvatar(std::int64_t userId) override
    {
        return game.answerLater([this, userId] {
            if (userId <= 0)
                throw Error("HTTP 404 (Not Found)");
            return game.backends.get<LocalWeb>().baseUrl + "thumbs/avatar.ashx?userId=" + std::to_string(userId) +
                   "&x=100&y=100";
        });
    }

private:
    LocalGame& game;
};

} // namespace quelmar::host
