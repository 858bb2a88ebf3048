# Shared by scripts/run, scripts/test and scripts/formato: installs the Debian packages the build
# needs, configures and builds. Sourced, not run.

# python3-pil draws the pictures of data/ (tools/figuras); a test checks that it reproduces them.
# poppler-utils gives pdftotext, with which a test reads back the text of a printed PDF.
# qt6-translations-l10n holds Qt's own catalogues, which put Qt's buttons and dialogs in the
# interface language.
# clang-format-14 is the formatter the tree is kept in; another version formats differently.
# desktop-file-utils validates the desktop entry and updates a prefix's desktop database,
# shared-mime-info its MIME database (cmake --install), and dpkg-dev gives dpkg-shlibdeps, with
# which cpack finds the Debian package's dependencies (scripts/comprueba-instalacion).
# clang-format-16 checks that every if, else and loop body is in braces (its InsertBraces, which
# clang-format-14 lacks; scripts/comprueba-llaves).
# libcups2-dev: the program hands a printed listing to the print queue itself, to read its answer
# (only libcups's headers are built with: the library is loaded at the first such print).
# cups-daemon and cups-client: the tests start a print server of their own, with a queue that
# refuses jobs, to see that refusal reach the engineer.
DRAVEK_PAQUETES=(cmake g++ make qt6-base-dev libgtest-dev libbenchmark-dev fonts-liberation2
    python3-pil poppler-utils qt6-translations-l10n clang-format-14 desktop-file-utils
    shared-mime-info dpkg-dev clang-format-16 libcups2-dev cups-daemon cups-client)
# Under CI only: ccache, with which .ci/run hands the objects of its whole build to its core-only
# build, in a cache of the run's own.
DRAVEK_PAQUETES_CI=(ccache)

dravek_instala_paquetes() {
    local faltan=()
    local p
    local paquetes=("${DRAVEK_PAQUETES[@]}")
    if dravek_en_ci; then
        paquetes+=("${DRAVEK_PAQUETES_CI[@]}")
    fi
    for p in "${paquetes[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltan+=("$p")
    done
    [ ${#faltan[@]} -eq 0 ] && return 0

    # Root, or a sudo that needs no password: the scripts also run where no one types one (CI).
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
            sudo="sudo"
        else
            echo "Missing Debian packages: ${faltan[*]}" >&2
            if command -v sudo >/dev/null 2>&1; then
                echo "sudo asks for a password here, which this script does not type: run it as root." >&2
            fi
            echo "Install them as root: apt-get install ${faltan[*]}" >&2
            return 1
        fi
    fi
    echo "Installing: ${faltan[*]}"
    $sudo apt-get update -qq || return 1
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${faltan[@]}" \
        || { echo "Could not install: ${faltan[*]}" >&2; return 1; }
}

# True when running under a CI service (they set CI, most to "true").
dravek_en_ci() {
    case "${CI:-}" in
    "" | false | 0) return 1 ;;
    *) return 0 ;;
    esac
}

# The build folder for a set of CMake options: build/ for none, and for any other a folder of its
# own named after them (-DDRAVEK_BUILD_GUI=OFF: build-dravek-build-gui-off), so that a build
# with other options never changes the cache of build/, the program's. DRAVEK_BUILD_DIR wins.
dravek_carpeta() {
    if [ -n "${DRAVEK_BUILD_DIR:-}" ]; then
        echo "$DRAVEK_BUILD_DIR"
        return
    fi
    local nombre="build"
    local o
    for o in "$@"; do
        o="${o#-D}"
        o="$(printf '%s' "$o" | tr '[:upper:]' '[:lower:]' | tr -c 'a-z0-9' '-')"
        nombre+="-${o}"
    done
    echo "$DRAVEK_RAIZ/$(printf '%s' "$nombre" | tr -s '-')"
}

# Debian's hardening flags, as dpkg-buildflags (dpkg-dev) gives them with every hardening feature
# asked for: fortified C library calls, strong stack protector, format checks, read-only
# relocations bound at start (BIND_NOW). The package is made from the build scripts/test made, so
# every build of these scripts gets them, and the tests run the program as it is packaged. The
# optimisation (-O2) and debug information (-g) are left to the build type. Printed as CMake
# options, one a line.
dravek_banderas_debian() {
    local banderas=(env DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CFLAGS_MAINT_STRIP="-g -O2"
        DEB_CXXFLAGS_MAINT_STRIP="-g -O2" dpkg-buildflags --get)
    local cxx ld
    cxx="$(cd "$DRAVEK_RAIZ" && "${banderas[@]}" CPPFLAGS) $(cd "$DRAVEK_RAIZ" && "${banderas[@]}" CXXFLAGS)"
    ld="$(cd "$DRAVEK_RAIZ" && "${banderas[@]}" LDFLAGS)"
    printf '%s\n' "-DCMAKE_CXX_FLAGS=$cxx" "-DCMAKE_EXE_LINKER_FLAGS=$ld" \
        "-DCMAKE_SHARED_LINKER_FLAGS=$ld"
}

# dravek_configura carpeta [cmake options...]
# With Debian's hardening flags, but for a build with the sanitizers, which do not go with a
# fortified C library (both replace the same calls) and check more at run time.
dravek_configura() {
    local carpeta="$1"; shift
    local banderas=()
    if [[ " ${*^^} " != *" -DDRAVEK_SANITIZE=ON "* ]]; then
        mapfile -t banderas < <(dravek_banderas_debian)
    fi
    cmake -S "$DRAVEK_RAIZ" -B "$carpeta" -DCMAKE_BUILD_TYPE=Release "${banderas[@]}" "$@"
}

# dravek_compila carpeta [cmake --build options, e.g. --target dravek]
dravek_compila() {
    local carpeta="$1"; shift
    cmake --build "$carpeta" -j "$(nproc)" "$@"
}

# The C++ files of the tree: those git tracks, or every one under the source folders outside git.
dravek_ficheros_cpp() {
    if git -C "$DRAVEK_RAIZ" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git -C "$DRAVEK_RAIZ" ls-files -z -- '*.cpp' '*.h' | sed -z "s|^|$DRAVEK_RAIZ/|"
    else
        find "$DRAVEK_RAIZ"/src "$DRAVEK_RAIZ"/tests "$DRAVEK_RAIZ"/tools "$DRAVEK_RAIZ"/benchmarks \
            -type f \( -name '*.cpp' -o -name '*.h' \) -print0
    fi
}
