// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
// Starts a window as the game does (the hint on a failed start included) and reports, once its
// first frame is on screen, how long that took since the benchmark spawned it and the
// process's peak memory so far.
// Usage: startup_probe_<kind> <spawn time in steady-clock nanoseconds>
#include <QApplication>
#include <QTimer>
#include <QWindow>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

#ifdef PROBE_DEVINOR
#include "app/failedstart.h"
#include "app/program.h"
#include "rules/codesource.h"
#include "window/tform1.h"
using namespace devinor::app;
using devinor::window::TForm1;
#else
#include "barewindow.h"
#endif

namespace {
// Reports after the first expose has been handled, that is once the first frame is painted.
class FirstFrame : public QObject
{
public:
    explicit FirstFrame(long long spawnNs)
        : spawnNs(spawnNs)
    {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed() && !reported) {
            reported = true;
            QTimer::singleShot(0, [this] { Report(); });
        }
        return false;
    }

private:
    void Report() const
    {
        const long long now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                  std::chrono::steady_clock::now().time_since_epoch())
                                  .count();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("%lld %ld\n", now - spawnNs, usage.ru_maxrss);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    long long spawnNs;
    bool reported = false;
};
} // namespace

int main(int argc, char *argv[])
{
    const long long spawnNs = argc > 1 ? std::atoll(argv[1]) : 0;
    int qtArgc = 1;
#ifdef PROBE_DEVINOR
    std::optional<HintOnFailedStart> hint(std::in_place);
#endif
    QApplication application(qtArgc, argv);
#ifdef PROBE_DEVINOR
    hint->Made();
    hint.reset();
    SetUpApplication();
    devinor::rules::ClockSeededCodes codes;
    TForm1 window(codes);
    CompleteSetUpOnceShown(&window);
#else
    BareWindow window;
#endif
    FirstFrame watcher(spawnNs);
    window.winId(); // creates the native window so that its expose can be watched
    window.windowHandle()->installEventFilter(&watcher);
    window.show();
    return application.exec();
}
