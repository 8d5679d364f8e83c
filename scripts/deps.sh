# Shared by the scripts (run, test, sanitizers, tidy, bench, fuzz): installs the Debian packages
# the project needs when they are missing (as root), or prints the command to run. The
# sanitizers' runtimes come with g++.
# cups and printer-driver-cups-pdf: the print test runs a scheduler of its own with a PDF queue.
PRAXI_PAQUETES="build-essential cmake ninja-build qt6-base-dev libqt6sql6-sqlite qt6-svg-dev qt6-charts-dev qt6-pdf-dev libqt6opengl6-dev qt6-translations-l10n libgtest-dev libbenchmark-dev fonts-dejavu-core clang-format clang-tidy poppler-utils weasyprint cups printer-driver-cups-pdf desktop-file-utils dpkg-dev file lintian appstream man-db"
PRAXI_PAQUETES_PANTALLA="xvfb xauth"

praxi_instalar() {
    local faltan=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
    done
    [ ${#faltan[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Instalando: ${faltan[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq && apt-get install -y -qq --no-install-recommends "${faltan[@]}"
    else
        echo "Faltan paquetes. Ejecute:" >&2
        echo "  sudo apt-get install -y --no-install-recommends ${faltan[*]}" >&2
        return 1
    fi
}

praxi_configurar() {
    local dir="$1"; shift
    cmake -S "$PRAXI_RAIZ" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
}
