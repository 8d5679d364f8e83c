# Installs the build into a fresh prefix and checks that every installed piece is where the
# desktop and "Ayuda" look for it. Run by CTest with -DCONSTRUCCION=<build dir> -DPREFIJO=<dir>.
file(REMOVE_RECURSE "${PREFIJO}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${CONSTRUCCION}" --prefix "${PREFIJO}" RESULT_VARIABLE rc
                OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()
foreach(f bin/praxilandor bin/praxilandor-cli share/praxilandor/ayudaPRAXILANDOR.pdf
          share/applications/praxilandor.desktop share/icons/hicolor/scalable/apps/praxilandor.svg)
  if(NOT EXISTS "${PREFIJO}/${f}")
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
if(EXISTS /usr/share/qt6/translations/qtbase_es.qm AND NOT EXISTS "${PREFIJO}/share/praxilandor/qtbase_es.qm")
  message(FATAL_ERROR "not installed: Qt's Spanish catalogue")
endif()
file(READ "${PREFIJO}/share/applications/praxilandor.desktop" entrada)
if(NOT entrada MATCHES "Exec=praxilandor\n" OR NOT entrada MATCHES "Icon=praxilandor\n")
  message(FATAL_ERROR "the menu entry does not start the installed program with its icon")
endif()
# Where the desktop's own checker is installed, the entry must pass it.
find_program(VALIDAR desktop-file-validate)
if(VALIDAR)
  execute_process(COMMAND ${VALIDAR} "${PREFIJO}/share/applications/praxilandor.desktop" RESULT_VARIABLE rc
                  OUTPUT_VARIABLE salida ERROR_VARIABLE salida)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "desktop-file-validate: ${salida}")
  endif()
endif()
file(REMOVE_RECURSE "${PREFIJO}")
