# Checks that includes between the project's folders run one way:
#   engine <- shell <- levels, menus, overlays (not each other) <- navigation <- app
# The engine knows nothing of the game; a screen opens another only through shell/Navigation.h.
# Run as a script: cmake -DROOT=<source dir> -P Layers.cmake; fails with every offending line.
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT)
  message(FATAL_ERROR "Layers.cmake: give -DROOT=<source dir>")
endif()

# Each folder and the folders it may include from (its own included).
set(allowed_engine engine)
set(allowed_shell engine shell)
set(allowed_levels engine shell levels)
set(allowed_menus engine shell menus)
set(allowed_overlays engine shell overlays)
set(allowed_navigation engine shell levels menus overlays navigation)
set(allowed_app engine shell levels menus overlays navigation app)
set(layers engine shell levels menus overlays navigation app)

set(faults "")
foreach(layer IN LISTS layers)
  file(GLOB_RECURSE sources ${ROOT}/${layer}/*.h ${ROOT}/${layer}/*.cpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[^\"/]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"/]+)/.*" "\\1" target "${line}")
      if(NOT target IN_LIST layers)
        continue()
      endif()
      if(NOT target IN_LIST allowed_${layer})
        file(RELATIVE_PATH where ${ROOT} ${source})
        string(APPEND faults "\n  ${where}: ${line}  (${layer}/ may include only: ${allowed_${layer}})")
      endif()
    endforeach()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "includes against the layer order:${faults}")
endif()
