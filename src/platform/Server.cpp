/*
 * Makes the server's script folder, and shuts the peer down while that folder still exists.
 */
#include "platform/Server.h"

namespace quelmar {

Server::Server(PeerSetup setup) : Peer(std::move(setup)), scriptFolder(Create<Folder>({prop::Name = "ServerScripts"}))
{
}

Server::~Server()
{
    shutDown();
}

} // namespace quelmar
