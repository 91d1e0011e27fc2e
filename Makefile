# Set-up, build, run and test. `make run` and `make test` work on a fresh Debian machine.
PRESET ?= release
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test bench format clean

deps:
	@scripts/setup-deps.sh

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

# With a display the app opens its window; without one it runs the shipped headless tour.
# ARGS go to the app, e.g. make run ARGS=--verbose.
run: build
	@scripts/run-app.sh $(BUILD_DIR) $(ARGS)

test: build
	@ctest --preset $(PRESET) -j $(JOBS)

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	@rm -rf build
