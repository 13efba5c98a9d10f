# The two set-up commands: `make run` converts the bundled sample cookbook,
# `make test` builds and runs every test. `make run` builds the program alone
# and needs only cmake, make and g++; the tests also need GoogleTest.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all build run test clean test-sanitize fuzz

all: build

build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS)

# Runs the program on examples/COOKBOOK.TXT in a scratch folder, keyword MM.
run:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS) --target recxlate
	rm -rf $(BUILD)/sample-run && mkdir -p $(BUILD)/sample-run
	cp data/MEASLIST.TXT data/INGRLIST.TXT examples/COOKBOOK.TXT $(BUILD)/sample-run/
	cd $(BUILD)/sample-run && echo COOKBOOK.TXT | ../recxlate MM
	@echo
	@echo "Split files written to $(BUILD)/sample-run/"

# Without GoogleTest the build leaves the tests out; here that is an error.
test: build
	@test -f $(BUILD)/tests/CTestTestfile.cmake || { echo "make test: the tests need" \
	  "GoogleTest (Debian: libgtest-dev); install it and run make test again" >&2; exit 1; }
	cd $(BUILD) && ctest --output-on-failure --no-tests=error -j $(JOBS)

# The whole test suite once more, built with AddressSanitizer and
# UndefinedBehaviorSanitizer; a sanitizer report fails the test that caused it.
ASAN_BUILD ?= build-asan
SANITIZER_ENV = ASAN_OPTIONS=exitcode=86:detect_leaks=1:check_initialization_order=1 \
	UBSAN_OPTIONS=exitcode=87:halt_on_error=1:print_stacktrace=1

test-sanitize:
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRECXLATE_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure --no-tests=error -j $(JOBS)

# Builds the fuzz targets with clang and runs each for FUZZ_SECONDS (see
# fuzz/README.md); a crash leaves its input in $(FUZZ_BUILD)/work/TARGET/.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60

fuzz:
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_COMPILER=clang++ -DRECXLATE_FUZZ=ON -DBUILD_TESTING=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	fuzz/run_fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# Builds the Debian package of the installed files (bin/recxlate, its manual
# page, the reference lists and the sample cookbook under /usr) in $(BUILD)/.
.PHONY: package
package: build
	cd $(BUILD) && cpack -G DEB

# The throughput and memory benchmark (bench/README.md): the micro benchmark
# of the two ingredient rewriters, then recxlate against cp and tr on a 200 MB
# cookbook in /tmp, with a table whose last line sums it up. Options go in
# BENCH_ARGS, e.g. make bench BENCH_ARGS="--size-mb 50 --keywords split,MM".
.PHONY: bench
bench: build
	@if [ -x $(BUILD)/bench/rewrite_bench ]; then $(BUILD)/bench/rewrite_bench --benchmark_min_time=0.5; fi
	python3 bench/run_bench.py --binary $(BUILD)/recxlate $(BENCH_ARGS)

clean:
	rm -rf $(BUILD)
