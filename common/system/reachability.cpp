#include "common/system/reachability.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#ifndef Q_OS_WIN
#include <dirent.h>
#include <unistd.h>
#include <sys/stat.h>
#endif

namespace drill {

namespace {

// Between pauses the caller blocks this long on the answer: a folder that answers at once
// is seen without any pause, and a pause's events are never held up noticeably.
constexpr std::chrono::milliseconds kAnswerSlice{10};
// The longest pause between two looks at the answer.
constexpr int kPauseMs = 40;

// What the caller and the worker share; the worker keeps it alive for as long as it runs.
struct Exchange
{
    std::mutex mutex;
    std::condition_variable answered;
    std::optional<Reachability::Result> result;

    std::optional<Reachability::Result> waitFor(std::chrono::milliseconds limit)
    {
        std::unique_lock lock(mutex);
        answered.wait_for(lock, limit, [this] { return result.has_value(); });
        return result;
    }
};

} // namespace

Reachability::Result Reachability::probe(const QString &folder)
{
#ifdef Q_OS_WIN
    const QFileInfo info(folder);
    if (!info.exists())
        return Result::unreachable(qt_error_string(ENOENT));
    if (!info.isDir())
        return Result::unreachable(qt_error_string(ENOTDIR));
    if (!QDir(folder).isReadable())
        return Result::unreachable(qt_error_string(EACCES));
    return Result::reachable();
#else
    const QByteArray path = QFile::encodeName(folder);
    struct stat st {};
    if (::stat(path.constData(), &st) != 0)
        return Result::unreachable(qt_error_string(errno));
    if (!S_ISDIR(st.st_mode))
        return Result::unreachable(qt_error_string(ENOTDIR));
    DIR *dir = ::opendir(path.constData());
    if (!dir) {
        // A records folder that pupils may enter but not list (the folder names are the
        // passwords) has answered all the same.
        if (errno == EACCES && ::access(path.constData(), X_OK) == 0)
            return Result::reachable();
        return Result::unreachable(qt_error_string(errno));
    }
    ::closedir(dir);
    return Result::reachable();
#endif
}

Reachability::Result Reachability::check(const QString &folder, std::chrono::milliseconds limit,
                                         const Waiting &waiting, Probe probe)
{
    if (!probe)
        probe = &Reachability::probe;
    auto exchange = std::make_shared<Exchange>();
    try {
        // The worker gets its own copies of the folder and the probe, and a share of the
        // exchange: the caller may be gone long before a hung probe returns.
        std::thread([exchange, folder = QString(folder.constData(), folder.size()), probe = std::move(probe)] {
            Result result = probe(folder);
            {
                std::lock_guard lock(exchange->mutex);
                exchange->result = std::move(result);
            }
            exchange->answered.notify_all();
        }).detach();
    } catch (const std::system_error &error) {
        return Result::unreachable(QString::fromLocal8Bit(error.what()));
    }

    if (!waiting.now || !waiting.pause) {
        if (const auto answer = exchange->waitFor(limit))
            return *answer;
        return Result{};
    }
    const qint64 start = waiting.now();
    for (;;) {
        if (const auto answer = exchange->waitFor(std::min(kAnswerSlice, limit)))
            return *answer;
        const qint64 left = limit.count() - (waiting.now() - start);
        if (left <= 0 || !waiting.pause(int(std::min<qint64>(left, kPauseMs))))
            return Result{};
    }
}

} // namespace drill
