// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
// A loaded machine's timing, made certain: preloaded into the game (LD_PRELOAD), it holds every
// Wayland frame callback that a thread other than the main one destroys for LagMs first, as a
// thread preempted there would be held. Qt's Wayland plugin answers frame callbacks on a thread
// of its own and destroys each at the start of its answer, so that for LagMs after each frame
// the display answers, a window hidden meanwhile meets a callback still being answered. Each
// hold is said on standard error as it begins and ends.
#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

struct wl_proxy;

namespace {
constexpr std::chrono::milliseconds LagMs{500};
}

extern "C" __attribute__((visibility("default"))) void wl_proxy_destroy(wl_proxy *proxy)
{
    using Destroy = void (*)(wl_proxy *);
    using ClassOf = const char *(*)(wl_proxy *);
    using IdOf = unsigned (*)(wl_proxy *);
    // Qt loads libwayland-client with its platform plugin, out of the global scope that
    // RTLD_NEXT searches: the library is asked for by name, loaded as it is by then.
    static void *const library = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_NOLOAD);
    static const auto destroy = reinterpret_cast<Destroy>(dlsym(library, "wl_proxy_destroy"));
    static const auto classOf = reinterpret_cast<ClassOf>(dlsym(library, "wl_proxy_get_class"));
    static const auto getId = reinterpret_cast<IdOf>(dlsym(library, "wl_proxy_get_id"));
    if (gettid() == getpid() || std::strcmp(classOf(proxy), "wl_callback") != 0) {
        destroy(proxy);
        return;
    }
    // Said on standard error, where the protocol's own log goes, so that a test may act while
    // a frame is held.
    const unsigned id = getId(proxy);
    std::fprintf(stderr, "lateframes: held wl_callback@%u\n", id);
    std::this_thread::sleep_for(LagMs);
    std::fprintf(stderr, "lateframes: let go wl_callback@%u\n", id);
    destroy(proxy);
}
