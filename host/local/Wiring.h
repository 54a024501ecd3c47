// Which backend stands behind which service.
#pragma once

namespace quelmar::host {

class LocalClient;
class LocalGame;

void wireServer(LocalGame& game);
void wireClient(LocalClient& local);

} // namespace quelmar::host
