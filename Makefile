# SPDX-License-Identifier: MIT
# Thin wrapper over CMake. `make play` and `make test` install what is missing first.
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
# Line tables are the debug information a backtrace, a profile and a checker's
# report use; with the full kind (-g) the optimised sources take half as long
# again to compile. A debugging session can ask for it: RELEASE_OPT="-O2 -g -DNDEBUG".
RELEASE_OPT ?= -O2 -g1 -DNDEBUG
# The checkers' usual optimisation: the game's code runs its matches about twice
# as fast as at -O0, and nothing the checkers see is lost.
ASAN_OPT ?= -O1 -g1
# Warnings are errors for developers and CI; a packager builds with plain cmake.
CMAKE_FLAGS ?= -DTT_WERROR=ON

.PHONY: deps build play serve test test-release test-asan bench deb web web-build test-web clean

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=$(RELEASE_OPT)" $(CMAKE_FLAGS) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/tricktable $(ARGS)

# The game server on 127.0.0.1, with the browser build's page when one is
# built (make web-build) and the rooms kept in build/rooms.sqlite.
SERVE_FLAGS ?= --listen 127.0.0.1:8845
serve: build
	./$(BUILD)/tricktable-server --page build-web/page --db $(BUILD)/rooms.sqlite $(SERVE_FLAGS)

test: deps test-release test-asan

test-release: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=$(ASAN_OPT)" -DTT_SANITIZE=ON -DTT_BENCH=OFF $(CMAKE_FLAGS) >/dev/null
	cmake --build $(ASAN_BUILD) -j $(JOBS) --target tt_tests
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS) -L unit

# The Debian package of the build, in build/.
deb: build
	cd $(BUILD) && cpack --config CPackConfig.cmake

# The browser build: installs emscripten and chromium, builds SDL2 from Debian's
# sources once into ~/.cache/tricktable-web, builds into build-web/ and serves it.
# The desktop build paints the page's icons.
web: build
	@TT_ICONS=$(abspath $(BUILD))/icons bash scripts/web.sh serve

web-build: build
	@TT_ICONS=$(abspath $(BUILD))/icons bash scripts/web.sh build

test-web: build
	@TT_ICONS=$(abspath $(BUILD))/icons bash scripts/web.sh test $(abspath $(BUILD))/tricktable

bench: build
	@for b in $(BUILD)/bench/*; do echo "== $$b"; $$b; done

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) build-web
