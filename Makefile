# The two commands a new user runs: `make run` starts the editor, `make test` runs every test.
# Each first installs the Debian packages the project needs.

JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
DEBUG_DIR := build/debug
BENCH_DIR := build/bench

.PHONY: run test bench deps

deps:
	@scripts/install-deps.sh

run: deps
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build $(RELEASE_DIR) -j$(JOBS) --target zarn-map-editor
	@scripts/run-editor.sh $(RELEASE_DIR)/zarn-map-editor

test: deps
	cmake -S . -B $(DEBUG_DIR) -DCMAKE_BUILD_TYPE=Debug -DZARN_SANITIZE=ON
	cmake --build $(DEBUG_DIR) -j$(JOBS)
	cd $(DEBUG_DIR) && ctest --output-on-failure -j$(JOBS)

bench: deps
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DZARN_BENCH=ON
	cmake --build $(BENCH_DIR) -j$(JOBS)
	@scripts/run-benchmarks.sh $(BENCH_DIR)
