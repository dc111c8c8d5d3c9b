// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
// A loaded machine's timing, made certain: preloaded into the game (LD_PRELOAD), it makes each
// of Qt's Wayland reading threads come back LagMs late from every wait of Qt's own (the wait for
// the main thread to ask it to read), as a thread woken on a machine whose cores are all busy
// runs again only when its turn comes. The wait's mutex is let go meanwhile, as it is for a
// thread not yet run again, so that whoever woke it goes on, and may ask it to stop before it
// runs. The Wayland library's own waits, among readers of the connection, are left as they are.
#include <dlfcn.h>
#include <pthread.h>

#include <chrono>
#include <cstring>
#include <thread>

namespace {
constexpr std::chrono::milliseconds LagMs{500};

// Qt names each of the plugin's reading threads "WaylandEventThread", which the kernel keeps
// to its first 15 characters.
bool IsWaylandReadingThread()
{
    char name[16] = {};
    return pthread_getname_np(pthread_self(), name, sizeof name) == 0
           && std::strcmp(name, "WaylandEventThr") == 0;
}
} // namespace

extern "C" __attribute__((visibility("default"))) int pthread_cond_wait(pthread_cond_t *condition,
                                                                        pthread_mutex_t *mutex)
{
    using Wait = int (*)(pthread_cond_t *, pthread_mutex_t *);
    // The version every program since glibc 2.3.2 is linked against.
    static const auto wait = reinterpret_cast<Wait>(dlvsym(RTLD_NEXT, "pthread_cond_wait", "GLIBC_2.3.2"));
    const int woken = wait(condition, mutex);
    // Qt's waits are those its core library makes.
    Dl_info caller{};
    if (woken == 0 && IsWaylandReadingThread() && dladdr(__builtin_return_address(0), &caller)
        && caller.dli_fname && std::strstr(caller.dli_fname, "libQt6Core")) {
        pthread_mutex_unlock(mutex);
        std::this_thread::sleep_for(LagMs);
        pthread_mutex_lock(mutex);
    }
    return woken;
}
