// Getting a paid item to the player: gear to the backpack, a product's receipt to the game server. Both wait.
#pragma once

#include "CoreScripts/PurchasePromptScript2/PurchaseData.h"
#include "platform/Client.h"
#include "platform/services/Marketplace.h"

#include <vector>

namespace quelmar::purchase {

// Puts the asset's tool into the backpack, when it is gear that the game wants equipped.
void handOverGear(Client& client, const PurchaseRequest& request, const ProductInfo& info);

// A developer product's receipts and the game server's verdicts on them. A verdict names the player, perhaps the
// product, but never the receipt. A receipt whose wait ran out may get its verdict yet, so an acceptance that may be
// either its or the waiting receipt's decides nothing until a second one tells them apart or joins it. A refusal
// names no product, and the platform hands a refused receipt to the game server again: a refusal decides a purchase
// only while no other receipt may still get a verdict, and a refused receipt may still get one. A receipt unanswered
// long after its wait is taken as lost, so that it weighs on no later purchase.
class Receipts {
public:
    explicit Receipts(Client& client);

    // Reports the receipt and waits a while for the game server's verdict on it: nothing when the server accepts it,
    // else how the purchase stands.
    std::optional<PURCHASE_FAILED> redeem(const std::string& receipt, std::int64_t productId);

private:
    using Outcome = std::optional<PURCHASE_FAILED>; // nothing: accepted

    // A verdict for this player.
    struct Answer {
        Outcome outcome;
        std::optional<std::int64_t> productId; // nothing: it may be any receipt's

        bool mayAnswer(std::optional<std::int64_t> receiptProduct) const;
    };

    // A receipt that may still get a verdict. After a verdict that may have been either of two, it stands for both.
    struct Unanswered {
        std::optional<std::int64_t> productId; // nothing: it may be of any product
        Seconds forgetAt;                      // the latest of those it stands for
    };

    struct Wait {
        std::int64_t productId;
        Pending<Outcome> verdict;
        bool isAnswered = false; // by verdicts, and not by the time limit
        // An earlier receipt taken off the unanswered list for an acceptance that may be its or this one's.
        std::optional<Unanswered> rival;
    };

    void onVerification(const Value& verdict);
    std::optional<Answer> read(const Value& verdict) const;
    void onRefusal(PURCHASE_FAILED failure);
    void onFirstAcceptance(const Answer& answer);
    void onSecondAcceptance(const Answer& answer);
    void settle(Outcome outcome);
    void keepUnanswered(std::optional<std::int64_t> productId);
    void forgetLost();
    std::optional<Unanswered> takeEarlier(const Answer& answer);
    bool mayAnswerEarlier(const Answer& answer) const;
    void widenEarlier(const Answer& answer, const Unanswered& other);

    Client& client;
    Marketplace& marketplace;
    std::optional<Wait> waiting;        // while a prompt waits for its receipt's verdict
    std::vector<Unanswered> unanswered; // in the order in which their waits ended
};

} // namespace quelmar::purchase
