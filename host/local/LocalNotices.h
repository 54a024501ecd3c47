// The platform's notices. Games and tests fire the events themselves.
#pragma once

#include "local/LocalGame.h"
#include "platform/services/NoticeService.h"

namespace quelmar::host {

class LocalNotices : public NoticeService {
public:
    explicit LocalNotices(LocalGame& game) : game(game) {}

    void answerConfirmation(bool accepted) override { game.Called.fire("AnswerConfirmation", {accepted}); }

private:
    LocalGame& game;
};

} // namespace quelmar::host
