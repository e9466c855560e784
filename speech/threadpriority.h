#pragma once
namespace drill {

// Lowers the priority of the calling thread, so that work done ahead of need gives way to
// the program's own thread (the flash timing) and to everything else the computer runs.
namespace ThreadPriority {

void lowerCurrentThread();

} // namespace ThreadPriority

} // namespace drill
