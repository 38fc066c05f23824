# The two commands a new user runs: `make run` starts the editor, `make test` runs every test.
# Each first installs the Debian packages it needs (scripts/install-deps.sh, one list a command).

JOBS ?= $(shell nproc)
# WERROR=ON makes every compiler warning an error (CI builds so).
WERROR ?= OFF
RELEASE_DIR := build/release
RELEASE_TEST_DIR := build/release-test
DEBUG_DIR := build/debug
BENCH_DIR := build/bench
FUZZ_DIR := build/fuzz
FUZZ_SECONDS ?= 60

.PHONY: run test test-release bench fuzz package

run:
	@scripts/install-deps.sh run
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build $(RELEASE_DIR) -j$(JOBS) --target zarn-map-editor
	@scripts/run-editor.sh $(RELEASE_DIR)/zarn-map-editor

test:
	@scripts/install-deps.sh test
	cmake -S . -B $(DEBUG_DIR) -DCMAKE_BUILD_TYPE=Debug -DZARN_SANITIZE=ON -DZARN_WERROR=$(WERROR)
	cmake --build $(DEBUG_DIR) -j$(JOBS)
	cd $(DEBUG_DIR) && ctest --output-on-failure -j$(JOBS)

# The suite in a Release build, which has no assertions, without the desktop tier.
test-release:
	@scripts/install-deps.sh test
	cmake -S . -B $(RELEASE_TEST_DIR) -DCMAKE_BUILD_TYPE=Release -DZARN_WERROR=$(WERROR)
	cmake --build $(RELEASE_TEST_DIR) -j$(JOBS)
	cd $(RELEASE_TEST_DIR) && ctest --output-on-failure -j$(JOBS) -LE desktop

bench:
	@scripts/install-deps.sh bench
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DZARN_BENCH=ON
	cmake --build $(BENCH_DIR) -j$(JOBS)
	@scripts/run-benchmarks.sh $(BENCH_DIR)

# Every reader of outside input under libFuzzer (clang, ASan, UBSan) for FUZZ_SECONDS each, all
# at once; fails on any finding.
fuzz:
	@scripts/install-deps.sh fuzz
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DZARN_SANITIZE=ON -DZARN_FUZZ=ON -DBUILD_TESTING=OFF -DZARN_WERROR=$(WERROR)
	cmake --build $(FUZZ_DIR) -j$(JOBS) --target fuzz_targets
	@fuzz/run-fuzzers.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

# The Debian package, from a Release build: build/release/package/zarn-map-editor_VERSION_ARCH.deb
package:
	@scripts/install-deps.sh package
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build $(RELEASE_DIR) -j$(JOBS)
	cd $(RELEASE_DIR) && cpack
