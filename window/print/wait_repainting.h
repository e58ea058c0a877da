#pragma once

#include <functional>

namespace report {

// Runs work on a thread of its own while this thread's event loop goes on painting (user
// input waits until the work is done, so no second command starts meanwhile), under a busy
// cursor. Returns when the work has ended; rethrows what it threw.
void WaitRepainting(const std::function<void()>& work);

}  // namespace report
