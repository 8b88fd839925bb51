# The commands of the README: `make run`, `make test` and `make bench`. All install what is missing.
BUILD      ?= build
ASAN_BUILD ?= build-asan
# How many compilers, and then tests, run at once: by default one per processor.
JOBS       ?= $(shell nproc)
# WERROR=ON turns every compiler warning into an error (CI sets it).
WERROR     ?= OFF
FUZZ_BUILD ?= build-fuzz
# How long `make fuzz` runs each fuzzer, side by side.
FUZZ_SECONDS ?= 60

.PHONY: run test test-sanitize configure build deps bench fuzz package clean

# Every package of every command; `make run` installs only its own (`scripts/install-deps run`).
deps:
	@scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DHUEVANE_WERROR=$(WERROR) \
	    -DBUILD_TESTING=ON -DHUEVANE_BUILD_BENCH=ON >/dev/null

# Everything: the program, its tests, benchmarks and package files.
build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The display is checked first, so that a run without one says so before anything is built;
# then only the program is built, with only the packages that building and running it need. A
# build folder that is new is configured without the tests and benchmarks, whose packages
# `make test` installs; one that `make test` configured keeps them.
run:
	@scripts/run-window --check
	@scripts/install-deps run
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DHUEVANE_WERROR=$(WERROR) \
	    $(if $(wildcard $(BUILD)/CMakeCache.txt),,-DBUILD_TESTING=OFF -DHUEVANE_BUILD_BENCH=OFF) \
	    >/dev/null
	cmake --build $(BUILD) -j $(JOBS) --target huevane
	@scripts/run-window $(BUILD)/app/huevane

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory test-sanitize WERROR=$(WERROR)

# Every test again, the end-to-end ones against the program, built with AddressSanitizer and UBSan.
test-sanitize: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHUEVANE_WERROR=$(WERROR) \
	    -DHUEVANE_SANITIZE=ON -DHUEVANE_BUILD_APP=ON -DHUEVANE_BUILD_BENCH=OFF >/dev/null
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)

# A Debian package of the program in $(BUILD), e.g. build/huevane_0.1.0_amd64.deb.
package: build
	cd $(BUILD) && cpack

bench: build
	@scripts/run-benchmarks $(BUILD)

# libFuzzer targets, built with clang, each run for FUZZ_SECONDS.
fuzz: deps
	cmake -S fuzz -B $(FUZZ_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@scripts/run-fuzzers $(FUZZ_BUILD) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
