SOURCES = $(shell git ls-files --cached --others --exclude-standard '*.h' '*.cpp')

.PHONY: format
format:
	@clang-format-16 -i $(wildcard $(SOURCES))
