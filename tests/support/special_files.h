#pragma once

// Entries that are not regular files, for the tests that show such entries are never read: a
// named pipe, whose open waits until something writes into it, links to one, and a link to a
// device that never ends. Where the host has none of these, the makers give an empty path and
// the tests skip.

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orvanto::test {

// Makes a named pipe at the path; the path, or empty when the host cannot.
inline QString makePipe(const QString &path)
{
#ifdef Q_OS_UNIX
    if (::mkfifo(QFile::encodeName(path).constData(), 0600) == 0)
        return path;
#endif
    Q_UNUSED(path);
    return {};
}

// A symbolic link at the path that leads to the target; the path, or empty.
inline QString makeLink(const QString &path, const QString &target)
{
    return !target.isEmpty() && QFile::link(target, path) ? path : QString();
}

// A device that never ends and reports the size 0; empty where there is none.
inline QString endlessDevice()
{
    const QString zero = QStringLiteral("/dev/zero");
#ifdef Q_OS_UNIX
    if (QFileInfo::exists(zero))
        return zero;
#endif
    return {};
}

// Keeps a test from hanging when a reader waits in the open of a pipe: after a while it opens
// the pipe's writing end and closes it again, over and over, so that each waiting reader gets
// an empty file and the test fails instead of blocking for ever. Gone before then, it never
// touches the pipe.
class PipeRelease
{
public:
    explicit PipeRelease(const QString &pipe, std::chrono::milliseconds after = std::chrono::seconds(3))
        : m_pipe(QFile::encodeName(pipe))
        , m_thread([this, after] { run(after); })
    {
    }
    ~PipeRelease()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    PipeRelease(const PipeRelease &) = delete;
    PipeRelease &operator=(const PipeRelease &) = delete;

    // Whether a reader was found waiting in the pipe's open and had to be let go.
    bool releasedAReader() const { return m_released; }

private:
    void run(std::chrono::milliseconds after)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_wake.wait_for(lock, after, [this] { return m_stop; }))
            return;
        while (!m_wake.wait_for(lock, std::chrono::milliseconds(10), [this] { return m_stop; })) {
#ifdef Q_OS_UNIX
            const int fd = ::open(m_pipe.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                m_released = true;
                ::close(fd);
            }
#endif
        }
    }

    QByteArray m_pipe;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::atomic<bool> m_released = false;
    std::thread m_thread; // last: it starts once the rest is ready
};

} // namespace orvanto::test
