# Fails when a source includes a layer above its own. The layers, bottom
# first: model (no toolkit), widgets, editors, app. Run as
#   cmake -DSOURCE_DIR=<repository> -P tests/layers.cmake
set(layers model widgets editors app)
set(found "")
foreach(rank RANGE 3)
  list(GET layers ${rank} layer)
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
  # A layer with no sources is a wrong SOURCE_DIR or a moved folder: a check
  # of nothing would pass.
  if(NOT sources)
    message(FATAL_ERROR "No sources in ${SOURCE_DIR}/${layer}/ to check; run as\n"
                        "  cmake -DSOURCE_DIR=<repository> -P tests/layers.cmake")
  endif()
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH name "${SOURCE_DIR}" "${source}")
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line IN LISTS includes)
      if(line MATCHES "\"([a-z_]+)/")
        list(FIND layers "${CMAKE_MATCH_1}" included)
        if(included GREATER rank)
          string(APPEND found "  ${name}: ${line}\n")
        endif()
      elseif(layer STREQUAL "model" AND line MATCHES "<wx/")
        string(APPEND found "  ${name}: ${line}\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "Includes that reach above their layer (model < widgets < editors < app):\n${found}")
endif()
