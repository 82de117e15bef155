# The two commands of the README. Both install what is missing first.
#   make run    builds and runs the game
#   make test   the whole gate (.ci/run): the test suite, then both test executables built with
#               clang under AddressSanitizer, LeakSanitizer and UBSan, then the format check
# For the edit-test loop: make check (the gcc build and the test suite only).
BUILD ?= build
SANITIZE_BUILD ?= build-asan
JOBS ?= $(shell nproc)
# The tests that open a window or a sound device run without either.
HEADLESS := SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
SANITIZERS := ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1

.PHONY: run test check sanitize format build setup bench clean

setup:
	@bash tools/setup.sh

$(BUILD)/build.ninja: CMakeLists.txt
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_CXX_COMPILER=g++ -DCMAKE_C_COMPILER=gcc

$(SANITIZE_BUILD)/build.ninja: CMakeLists.txt
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
		-DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXO_SANITIZE=ON -DVEXO_BUILD_BENCH=OFF

build: setup $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/vexo $(ARGS)

check: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Each executable runs whole, in one process, from the project root as CTest runs it; a leak,
# a memory fault or undefined behaviour fails the run.
sanitize: setup $(SANITIZE_BUILD)/build.ninja
	cmake --build $(SANITIZE_BUILD) -j $(JOBS) --target engine_tests game_tests
	$(HEADLESS) $(SANITIZERS) $(SANITIZE_BUILD)/engine_tests --gtest_brief=1
	$(HEADLESS) $(SANITIZERS) $(SANITIZE_BUILD)/game_tests --gtest_brief=1

format: setup
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

test:
	@$(MAKE) --no-print-directory check
	@$(MAKE) --no-print-directory sanitize
	@$(MAKE) --no-print-directory format

bench: build
	@for b in $(BUILD)/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
