# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# A thin wrapper over the CMake presets (CMakePresets.json): everything builds into build/.
BUILD := build
JOBS ?= 2
# WERROR=ON makes every compiler warning an error, as CI builds.
WERROR ?= OFF
PRESET = cmake --preset $(1) -DCMAKE_COMPILE_WARNING_AS_ERROR=$(WERROR) >/dev/null
# TESTS=ON builds the suite beside the game, and installs the test bench it runs on; make run
# builds and installs only what the game needs.
TESTS ?= ON
TEST_BENCH = $(if $(filter ON,$(TESTS)),--tests)

.PHONY: all deps configure build test run screenshot package sanitize bench fuzz clean rules-only \
        windows windows-test windows-packages windows-suite chroot-package

all: build

deps:
	@scripts/install-deps $(TEST_BENCH)

configure: deps
	@$(call PRESET,default) -DDEVINOR_BUILD_TESTS=$(TESTS)

build: configure
	@cmake --build --preset default -j $(JOBS)

test: build
	@ctest --preset default -j $(JOBS)

run: TESTS = OFF
run: build
	@scripts/run $(BUILD)/devinor

# A Debian package of the game in $(BUILD)/, named devinor_<version>_<arch>.deb, from the
# release build: the same bytes from any checkout, at any time, in any time zone and under any
# umask, its times taken from debian/changelog.
package: TESTS = OFF
package: deps
	@umask 022 && export TZ=UTC SOURCE_DATE_EPOCH=$$(dpkg-parsechangelog -l debian/changelog -S Timestamp) && \
	  $(call PRESET,release) && cmake --build --preset release -j $(JOBS) && \
	  cpack -G DEB --config $(BUILD)/release/CPackConfig.cmake -B $(BUILD) >/dev/null && \
	  rm -rf $(BUILD)/_CPack_Packages && ls $(BUILD)/devinor_*.deb

# The Debian source package of the checkout, built in a clean chroot as a distribution's builder
# does (pbuilder; its base kept in ~/.cache/devinor/pbuilder*): the build dependencies
# debian/control names must be enough, for the build and the suites it runs. The release is
# CHROOT_SUITE's: Debian 12 (bookworm) unless told, CHROOT_SUITE=trixie for Debian 13.
CHROOT_SUITE ?= bookworm
chroot-package:
	@scripts/install-deps pbuilder debootstrap
	@JOBS=$(JOBS) CHROOT_SUITE=$(CHROOT_SUITE) scripts/build-in-chroot

# Plays a few attempts under a virtual display and saves what the player sees.
screenshot: build
	@scripts/screenshot $(BUILD)/devinor

# The whole suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer, every test
# that runs the game's code (the package and tooling tests run none that this build compiles):
# any report of either, and any leak of our own code, fails it.
SANITIZE_ENV = \
  ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp:print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
sanitize: deps
	@$(call PRESET,sanitize)
	@cmake --build --preset sanitize -j $(JOBS)
	@$(SANITIZE_ENV) ctest --preset sanitize -j $(JOBS)

# Speed and memory figures, saved as JSON beside the build: everything on the offscreen
# platform, then the start-up against a bare Qt window on a real display, X11 (a virtual X
# server) and Wayland (weston inside it). The ratios are the counters time_ratio and
# memory_ratio.
BENCH = $(BUILD)/bench/bench/devinor_bench
bench: deps
	@$(call PRESET,bench)
	@cmake --build --preset bench -j $(JOBS)
	@QT_QPA_PLATFORM=offscreen $(BENCH) --benchmark_out=$(BUILD)/bench/results.json --benchmark_out_format=json
	@echo "Start-up on X11:"
	@scripts/with-xvfb $(BENCH) --benchmark_filter=Startup \
	  --benchmark_out=$(BUILD)/bench/results-x11.json --benchmark_out_format=json
	@echo "Start-up on Wayland:"
	@scripts/with-xvfb scripts/with-wayland $(BENCH) --benchmark_filter=Startup \
	  --benchmark_out=$(BUILD)/bench/results-wayland.json --benchmark_out_format=json
	@echo "Start-up on Windows, under Wine (where the Windows game is built: scripts/with-debian13):"
	@if [ -x $(BUILD)/windows/wine-run ] && [ -f $(BUILD)/windows/bench/bare_window.exe ]; then \
	  scripts/with-debian13 --windows --tests -- tests/support/sandbox.sh scripts/with-xvfb bench/windows_startup.sh 21 \
	    $(BUILD)/windows/devinor.exe $(BUILD)/windows/bench/bare_window.exe $(BUILD)/windows/wine-run; \
	else echo "  not measured: no Windows build in $(BUILD)/windows (make windows-test makes it)"; fi

# libFuzzer on the peg box's reader and on scoring, FUZZ_SECONDS each (clang from Debian).
FUZZ_SECONDS ?= 60
fuzz:
	@scripts/install-deps clang libclang-rt-dev
	@$(call PRESET,fuzz)
	@cmake --build --preset fuzz -j $(JOBS)
	@for target in wholenumber_fuzz scoring_fuzz; do \
	  mkdir -p $(BUILD)/fuzz/corpus/$$target; \
	  $(BUILD)/fuzz/fuzz/$$target -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 $(BUILD)/fuzz/corpus/$$target || exit 1; \
	done

# The game rules on their own, configured without Qt: proves they need no toolkit.
rules-only: deps
	@$(call PRESET,rules-only)
	@cmake --build --preset rules-only -j $(JOBS)
	@ctest --preset rules-only -j $(JOBS)

# The game for 64-bit Windows, cross-built with mingw-w64 against Qt 6.8 built once from Debian's
# own source (kept in ~/.cache/devinor): $(BUILD)/windows/devinor-<version>-windows-x86_64.zip,
# a folder that runs from anywhere, and $(BUILD)/windows/devinor-<version>-setup.exe, its
# installer. make windows-test runs the suite under Wine. Qt's cross build takes the host tools
# of its own version, Debian 13's: on an older Debian, both run in a Debian 13 root
# (scripts/with-debian13).
# The script's status is the assignment's: make stops at its failure, with its own message.
WINDOWS_QT = qt=$$(JOBS=$(JOBS) scripts/build-qt-windows) && export DEVINOR_QT_WINDOWS="$$qt"
WITH_DEBIAN13 = JOBS=$(JOBS) WERROR=$(WERROR) scripts/with-debian13 --windows
# The packages alone build the game alone: no test, no benchmark.
windows:
	@$(WITH_DEBIAN13) -- $(MAKE) -s windows-packages
windows-test:
	@$(WITH_DEBIAN13) --tests -- $(MAKE) -s windows-packages windows-suite

# The steps themselves, where Debian 13's packages are.
# A build folder configured against another Qt is made anew: CMake keeps the first toolchain.
windows-packages:
	@$(WINDOWS_QT) && { grep -qsF "$$qt/" $(BUILD)/windows/CMakeCache.txt || rm -rf $(BUILD)/windows; } && \
	  $(call PRESET,windows)
	@cmake --build --preset windows -j $(JOBS) --target windows_packages
	@ls $(BUILD)/windows/devinor-*-windows-x86_64.zip $(BUILD)/windows/devinor-*-setup.exe
windows-suite:
	@cmake --build --preset windows -j $(JOBS)
	@ctest --preset windows -j $(JOBS)

clean:
	rm -rf $(BUILD)
