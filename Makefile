# Set-up, build, run and test. `make run` and `make test` work on a fresh Debian machine.
PRESET ?= release
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc)

.PHONY: deps configure build programs run test bench fuzz format clean

deps:
	@scripts/setup-deps.sh

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

# The programs and the content they run with, without the tests and benchmarks.
PROGRAMS := fajovia fajovia_assets fajovia-catalogue fajovia-catalogue-service fajovia_test_certs
programs: configure
	@cmake --build --preset $(PRESET) -j $(JOBS) --target $(PROGRAMS)

# With a display the app opens its window; without one it runs the shipped headless tour. The
# reference catalogue service answers on loopback for the length of the run.
# ARGS go to the app, e.g. make run ARGS=--verbose.
run: programs
	@scripts/run-app.sh $(BUILD_DIR) $(ARGS)

test: build
	@ctest --preset $(PRESET) -j $(JOBS)

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

# The libFuzzer harnesses of fuzz/, built with clang, each run for FUZZ_SECONDS on seeds from
# the content the release build draws.
FUZZ_SECONDS ?= 60
fuzz: deps
	@$(MAKE) --no-print-directory build PRESET=release
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@fuzz/run-fuzzers.sh build/fuzz $(FUZZ_SECONDS) build/release

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	@rm -rf build
