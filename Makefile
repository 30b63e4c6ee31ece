# Quarvelline: make run | make test | make bench
JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
DEBUG_DIR := build/debug
CLANG_DIR := build/clang
PREFIX ?= $(HOME)/.local
# Where the build puts the program.
PROGRAM = $(RELEASE_DIR)/src/quarvelline

# The Clang pass builds everything under AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer and runs the logic tests; the first finding stops the test that made
# it. The window tests run in the GCC pass only: sanitized, they would take the CI run past 15
# minutes on a loaded machine.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

.PHONY: deps configure-release run start install test test-gcc test-clang bench build-program build-release build-debug build-clang clean

deps:
	@scripts/install-deps

configure-release: deps
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUARVELLINE_TESTS=OFF

# The program alone: what `make run` needs.
build-program: configure-release
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target quarvelline

build-release: configure-release
	cmake --build $(RELEASE_DIR) -j $(JOBS)

# The test builds treat every warning as an error, with GCC and with Clang.
build-debug: deps
	cmake -S . -B $(DEBUG_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUARVELLINE_WERROR=ON
	cmake --build $(DEBUG_DIR) -j $(JOBS)

build-clang: deps
	cmake -S . -B $(CLANG_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUARVELLINE_WERROR=ON \
	  -DCMAKE_CXX_COMPILER=clang++ -DQUARVELLINE_BENCH=OFF -DQUARVELLINE_SANITIZE=ON
	$(SANITIZER_ENV) cmake --build $(CLANG_DIR) -j $(JOBS)

run: build-program
	@$(MAKE) --no-print-directory start

# Starts the program built by `make run`; without a display, says how to start it.
start:
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display found. Run the program under a virtual display:"; \
	  echo "  xvfb-run -a $(PROGRAM)"; \
	else \
	  exec $(PROGRAM); \
	fi

# Installs the program with its launcher entry, icons and metainfo under PREFIX (~/.local).
install: configure-release
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target quarvelline quarvelline_icons
	cmake --install $(RELEASE_DIR) --prefix $(PREFIX)

test-gcc: build-debug
	cd $(DEBUG_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

test-clang: build-clang
	cd $(CLANG_DIR) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS) -L logic

test: test-gcc test-clang

bench: build-release
	@for b in $(RELEASE_DIR)/bench/*_bench; do echo "== $$b"; $$b; done

clean:
	rm -rf build
