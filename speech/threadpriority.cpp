#include "speech/threadpriority.h"

#include <QtGlobal>

#if defined(Q_OS_LINUX)
#include <cerrno>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <windows.h>
#endif

namespace drill {

namespace ThreadPriority {

void lowerCurrentThread()
{
#if defined(Q_OS_LINUX)
    // On Linux the nice value belongs to each thread: ten steps below the program's.
    const auto thread = id_t(::syscall(SYS_gettid));
    errno = 0;
    const int nice = ::getpriority(PRIO_PROCESS, thread);
    if (errno == 0)
        ::setpriority(PRIO_PROCESS, thread, qMin(nice + 10, 19));
#elif defined(Q_OS_WIN)
    ::SetThreadPriority(::GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL);
#endif
}

} // namespace ThreadPriority

} // namespace drill
