// The host's event processing, which the message calls wait in.
#pragma once

namespace platform {

// Delivers the host's pending events (user input, exposure, deferred deletions); with `wait`,
// first waits until there is at least one.
void ProcessHostEvents(bool wait);

}  // namespace platform
