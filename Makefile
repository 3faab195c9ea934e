# Entry points: `make run` builds and starts codefilter, `make test` builds and
# runs every test, `make bench` runs the benchmarks, `make test-sanitize` runs
# the unit and command-line tests built with AddressSanitizer and
# UndefinedBehaviorSanitizer, `make fuzz` runs each fuzz target for
# FUZZ_SECONDS. Each installs what is missing first (scripts/install-deps).

BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build run run-planner test test-sanitize fuzz bench clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@if [ ! -f $(BUILD_DIR)/build.ninja ]; then \
		cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS); \
	fi

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target codefilter
	$(BUILD_DIR)/bin/codefilter

run-planner: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target betplanner
	$(BUILD_DIR)/bin/betplanner

test: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# Its own build folder: the sanitizer flags reach every object, Qt's moc output included.
SANITIZE_DIR ?= build-sanitize
SANITIZE_FLAGS = -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
# Unoptimised: the instrumented build compiles in little more than half the
# time of -O1, which is most of what this target costs; the tests run slower.
SANITIZE_OPT ?= -O0
SANITIZE_ENV = ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

# Within CI's time there is room for the unit and command-line tests only;
# SANITIZE_UI=1 adds the widget tests (and the whole Qt layer to build).
ifeq ($(SANITIZE_UI),1)
SANITIZE_BUILD =
SANITIZE_CTEST =
else
SANITIZE_BUILD = --target test_base test_number test_bets test_filters test_tools test_analysis test_data \
	test_online test_app test_cli test_structure codefilter-cli
SANITIZE_CTEST = -E '^ui_'
endif

test-sanitize: deps
	@if [ ! -f $(SANITIZE_DIR)/build.ninja ]; then \
		cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCF_BENCH=OFF \
			-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$(SANITIZE_OPT) -g" \
			-DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)" $(CMAKE_FLAGS); \
	fi
	$(SANITIZE_ENV) cmake --build $(SANITIZE_DIR) -j $(JOBS) $(SANITIZE_BUILD)
	$(SANITIZE_ENV) QT_QPA_PLATFORM=offscreen ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS) $(SANITIZE_CTEST)

# The fuzz targets of fuzz/, built with clang in their own folder.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60

fuzz: deps
	@if [ ! -f $(FUZZ_DIR)/build.ninja ]; then \
		CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCF_FUZZ=ON $(CMAKE_FLAGS); \
	fi
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	scripts/run-fuzz $(FUZZ_DIR)/bin $(FUZZ_SECONDS)

bench: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target benchmarks codefilter-cli
	@for b in $(BUILD_DIR)/bin/*_bench; do echo "== $$b"; $$b || exit 1; done
	@echo "== bench/cli_filter_process.sh"
	bench/cli_filter_process.sh $(BUILD_DIR)/bin/codefilter-cli

clean:
	rm -rf $(BUILD_DIR)
