# Two commands set everything up on a fresh Debian machine: `make run` and `make test`.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc)
CMAKE_GENERATOR ?= Ninja

.PHONY: deps build run test test-sanitize fuzz bench install uninstall package clean

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -G $(CMAKE_GENERATOR) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -x $(BUILD)/src/app/quorbix-editor ]; then \
	  $(BUILD)/src/app/quorbix-editor; \
	else \
	  echo "The editor is not built yet: there is nothing to start."; \
	fi

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The same tests with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -G $(CMAKE_GENERATOR) -DCMAKE_BUILD_TYPE=Debug \
	  -DQUORBIX_SANITIZE=ON -DQUORBIX_BUILD_BENCHMARKS=OFF
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

# A short libFuzzer run over every fuzz target, seeded with the test fixtures.
fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -G $(CMAKE_GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++ -DQUORBIX_BUILD_FUZZERS=ON -DQUORBIX_BUILD_GUI=OFF \
	  -DQUORBIX_BUILD_TESTS=OFF -DQUORBIX_BUILD_BENCHMARKS=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	bash fuzz/run.sh $(FUZZ_BUILD)/fuzz $(FUZZ_SECONDS)

bench: build
	bash bench/run.sh $(BUILD)

# Installs the programs and their desktop files under PREFIX (default /usr, as the package does);
# DESTDIR stages them elsewhere, for a package of another kind. A live install refreshes the MIME,
# menu and icon caches of the prefix, as the package's triggers would.
install: build
	DESTDIR=$(DESTDIR) cmake --install $(BUILD) --prefix $(INSTALLED_PREFIX)
	@if [ -z "$(DESTDIR)" ]; then $(call refresh_caches,$(INSTALLED_PREFIX)); fi

# Removes what the last install put in place.
uninstall:
	xargs -d '\n' rm -f -- < $(BUILD)/install_manifest.txt
	@$(call refresh_caches,$(INSTALLED_PREFIX))

# A Debian package in $(BUILD): apt install ./$(BUILD)/quorbix-editor_*.deb
package: build
	cd $(BUILD) && cpack -G DEB

INSTALLED_PREFIX = $(or $(PREFIX),/usr)
define refresh_caches
  update-mime-database "$(1)/share/mime"; \
  if command -v update-desktop-database >/dev/null; then update-desktop-database -q "$(1)/share/applications"; fi; \
  if command -v gtk-update-icon-cache >/dev/null; then gtk-update-icon-cache -q -f -t "$(1)/share/icons/hicolor"; fi; \
  if [ "$(1)" != /usr ]; then \
    echo "Note: a file type defined under $(1)/share claims every .pdb file wherever that folder is searched before /usr/share."; \
  fi
endef

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)
