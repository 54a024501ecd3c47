// The conversations of non-player characters, as game content places them in parts.
#pragma once

#include "platform/scene/Players.h"

namespace quelmar {

enum class DialogTone { Neutral, Friendly, Enemy };
enum class DialogPurpose { Quest, Help, Shop };

QUELMAR_PROP(OffersGoodbye, bool)
QUELMAR_PROP(GoodbyeText, std::string)
QUELMAR_PROP(UserLine, std::string)
QUELMAR_PROP(Response, std::string)
QUELMAR_PROP(Tone, DialogTone)
QUELMAR_PROP(Purpose, DialogPurpose)
QUELMAR_PROP(InitialPrompt, std::string)
QUELMAR_PROP(ConversationDistance, double)

// A point of a conversation at which the user chooses: among its `DialogChoice` children, or to say goodbye.
class DialogNode : public Object {
public:
    Property<bool> OffersGoodbye{this, "OffersGoodbye", true};
    Property<std::string> GoodbyeText{this, "GoodbyeText"}; // empty for the standard one
};

class DialogChoice : public Class<DialogChoice, DialogNode> {
public:
    static constexpr std::string_view ClassName = "DialogChoice";

    Property<std::string> UserLine{this, "UserLine"};
    Property<std::string> Response{this, "Response"};
};

class Dialog : public Class<Dialog, DialogNode> {
public:
    static constexpr std::string_view ClassName = "Dialog";

    Property<DialogTone> Tone{this, "Tone"};
    Property<DialogPurpose> Purpose{this, "Purpose", DialogPurpose::Help};
    Property<std::string> InitialPrompt{this, "InitialPrompt"};
    Property<double> ConversationDistance{this, "ConversationDistance", 25}; // studs
    Property<bool> InUse{this, "InUse"};                                     // the server's value reaches every client

    // For game scripts.
    ObjectEvent<Ref<Player>, Ref<DialogChoice>> ChoiceSelected{this, "ChoiceSelected"};

    // The part that speaks; null when the parent is anything else.
    Ref<Part> part() const { return as<Part>(Parent.get()); }

    // The player whose client wrote the present in-use mark for itself; null when the mark is clear, or when the
    // server wrote it. A client's own mark is not the server's: the server has only heard of it from that client.
    Ref<Player> clientMarker() const { return markingClient.lock(); }

private:
    void onPropertyWritten(const PropertyBase& written) override;

    std::weak_ptr<Player> markingClient;
};

} // namespace quelmar
