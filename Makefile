# The everyday commands. CMake does the building; see CMakePresets.json.

JOBS ?= $(shell nproc)
SOURCES = $(wildcard $(shell git ls-files --cached --others --exclude-standard '*.h' '*.cpp'))

.PHONY: build run test sanitize soak bench sheet format check packages

build: packages build/build.ninja
	cmake --build build

run: packages build/build.ninja
	cmake --build build --target daub
	build/daub

test: build
	ctest --test-dir build -j $(JOBS) --output-on-failure

# The tests again, under AddressSanitizer and UBSan.
sanitize: packages build-sanitize/build.ninja
	cmake --build build-sanitize
	ctest --test-dir build-sanitize -j $(JOBS) --output-on-failure

# The long forms of the trials in docs/testing.md.
soak: build build-sanitize/build.ninja
	cmake --build build-sanitize
	JOBS=$(JOBS) scripts/soak

bench: build
	build/daub-bench

# Every screen, or those in SCREENS, drawn into build/contact-sheet.
sheet: build
	scripts/contact-sheet $(SCREENS)

format:
	@clang-format-16 -i $(SOURCES)

check: packages
	@clang-format-16 --dry-run --Werror $(SOURCES)
	scripts/check-layers
	scripts/lint

packages:
	@scripts/install-packages

build/build.ninja: | packages
	cmake --preset release

build-sanitize/build.ninja: | packages
	cmake --preset sanitize
