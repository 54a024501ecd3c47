// Reports that reach no moderator: each is a call with the player (or nothing), the reason and the description.
#pragma once

#include "local/LocalGame.h"
#include "platform/services/AbuseReports.h"

namespace quelmar::host {

class LocalAbuseReports : public AbuseReports {
public:
    explicit LocalAbuseReports(LocalGame& game) : game(game) {}

    Pending<> send(const AbuseReport& report) override
    {
        const Value accused = report.player ? Value(report.player->Name.get()) : Value();
        game.Called.fire("ReportAbuse", {accused, report.reason, report.description});
        return game.answerLater([] { return Done(); });
    }

private:
    LocalGame& game;
};

} // namespace quelmar::host
