# The two set-up commands: `make run` converts the bundled sample cookbook,
# `make test` builds and runs every test.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all build run test clean

all: build

build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS)

# Runs the program on examples/COOKBOOK.TXT in a scratch folder, keyword MM.
run: build
	rm -rf $(BUILD)/sample-run && mkdir -p $(BUILD)/sample-run
	cp data/MEASLIST.TXT data/INGRLIST.TXT examples/COOKBOOK.TXT $(BUILD)/sample-run/
	cd $(BUILD)/sample-run && echo COOKBOOK.TXT | ../recxlate MM | tr '\r' '\n' | grep -v '^Input File Line # '
	@echo
	@echo "Split files written to $(BUILD)/sample-run/"

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD)
