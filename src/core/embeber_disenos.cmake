# Writes the C++ source that holds every stored design's text (data/disenos/v<V>-t<T>-g<G>.txt),
# so the engine needs no file at run time. Called with CARPETA (the designs) and SALIDA.
file(GLOB ficheros ${CARPETA}/v*-t*-g*.txt)
list(SORT ficheros COMPARE NATURAL)
set(filas "")
foreach(f ${ficheros})
  get_filename_component(nombre ${f} NAME_WE)
  if(NOT nombre MATCHES "^v([0-9]+)-t([0-9]+)-g([0-9]+)$")
    message(FATAL_ERROR "Nombre de diseño no válido: ${f}")
  endif()
  file(READ ${f} texto)
  string(APPEND filas "        {${CMAKE_MATCH_1}, ${CMAKE_MATCH_2}, ${CMAKE_MATCH_3}, R\"dis(${texto})dis\"},\n")
endforeach()
file(WRITE ${SALIDA}.tmp
  "// Made by embeber_disenos.cmake from data/disenos; do not edit.\n"
  "#include \"core/disenos_datos.h\"\n\n"
  "namespace praxi {\n\n"
  "std::span<const TextoDiseno> TextosDisenos() {\n"
  "    static constexpr TextoDiseno kTextos[] = {\n"
  "${filas}"
  "        {0, 0, 0, \"\"}};\n"
  "    return {kTextos, sizeof(kTextos) / sizeof(kTextos[0]) - 1};\n"
  "}\n\n"
  "} // namespace praxi\n")
file(COPY_FILE ${SALIDA}.tmp ${SALIDA} ONLY_IF_DIFFERENT)
