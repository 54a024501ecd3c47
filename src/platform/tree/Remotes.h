// Events and functions between the server and its clients. Arguments arrive on a later frame.
#pragma once

#include "platform/runtime/Pending.h"
#include "platform/scene/Players.h"

namespace quelmar {

class Client;
class Server;

class RemoteEvent : public Class<RemoteEvent, Object> {
public:
    static constexpr std::string_view ClassName = "RemoteEvent";

    // The sender, whom the platform vouches for, and the arguments, which nobody does.
    ObjectEvent<Ref<Player>, List> ServerEvent{this, "ServerEvent"};

    // What the server fires at this player's client.
    Event<List>& clientEvent(const Ref<Player>& receiver);

    void fireServer(Client& sender, const List& arguments);
    void fireClient(Server& sender, const Ref<Player>& receiver, const List& arguments);

private:
    void onDestroyed() override;

    std::map<std::weak_ptr<Player>, Event<List>, std::owner_less<>> clientEvents;
};

class RemoteFunction : public Class<RemoteFunction, Object> {
public:
    static constexpr std::string_view ClassName = "RemoteFunction";

    using Handler = std::function<Value(const Ref<Player>& sender, const List& arguments)>;

    // On the server. The handler runs as a task and may wait.
    void serve(Handler handler);

    // Fails when nothing serves the function or its handler raises an error.
    Pending<Value> invokeServer(Client& sender, const List& arguments = {});

    // For the engine: a call has reached the server.
    Pending<Value> receive(const Ref<Player>& sender, const List& arguments);

private:
    void onDestroyed() override { called.disconnectAll(); }

    Event<Ref<Player>, List, Pending<Value>> called;
};

} // namespace quelmar
