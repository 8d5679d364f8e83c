#!/bin/sh
# Makes manual.pdf, the small manual the help viewer's tests open: one heading per page, which
# weasyprint turns into PDF bookmarks. Headings carry numbers ("2.1 "), one none, one in capitals,
# as a real manual may. Run again only when the fixture must change (needs the weasyprint package).
set -eu
cd "$(dirname "$0")"
html=$(mktemp --suffix=.html)
trap 'rm -f "$html"' EXIT
cat > "$html" <<'HTML'
<!DOCTYPE html>
<html lang="es"><head><meta charset="utf-8"><style>
@page { size: A5; margin: 2cm }
h1, h2 { page-break-before: always }
h1:first-of-type { page-break-before: avoid }
</style></head><body>
<h1>1. Introducción</h1><p>Primera página: la garantía de un sistema.</p>
<h1>2 La ventana principal</h1><p>Segunda página.</p>
<h2>2.1 Filtro de sumas</h2><p>Tercera página: otra garantía.</p>
<h1>3. ANÁLISIS DE FRECUENCIAS</h1><p>Cuarta página.</p>
<h1>Acerca de</h1><p>Quinta página: la última garantía.</p>
</body></html>
HTML
weasyprint "$html" manual.pdf
