# A thin wrapper over CMake: everything builds into build/.
BUILD ?= build
JOBS ?= 2

.PHONY: all deps configure build test run screenshot package clean rules-only

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

run: build
	@scripts/run $(BUILD)/devinor

# A Debian package of the game in $(BUILD)/, named devinor_<version>_<arch>.deb.
package: build
	@cd $(BUILD) && cpack -G DEB

# Plays a few attempts under a virtual display and saves what the player sees.
screenshot: build
	@scripts/screenshot $(BUILD)/devinor

# The game rules on their own, configured without Qt: proves they need no toolkit.
rules-only: deps
	@cmake -S . -B $(BUILD)/rules-only -DDEVINOR_WITH_QT=OFF >/dev/null
	@cmake --build $(BUILD)/rules-only -j $(JOBS)
	@cd $(BUILD)/rules-only && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD)
