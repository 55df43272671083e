# Runs the generator into a scratch folder and checks that the committed
# bitmaps are exactly what the sources give: a tile edited in src/ without
# regenerating, or pictures changed by hand, fail here. (The JPEGs, the flag
# drawn with antialiasing and the PNGs depend on the font and codec versions,
# so only the pixel-exact bitmaps are compared.)
#   cmake -DASSETGEN=<exe> -DPICTURES=<assets/pictures> -DSCRATCH=<dir> -P reproducible.cmake
file(REMOVE_RECURSE ${SCRATCH})
execute_process(COMMAND ${ASSETGEN} ${PICTURES} ${SCRATCH} RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "assetgen failed (${rc})")
endif()
set(kinds player yenemy oenemy life box ground rwall fwall diamond bomb stone empty)
set(files nativeskin.bmp flag_ru.bmp editor/Image1.bmp)
foreach(kind IN LISTS kinds)
  list(APPEND files editor/tools/${kind}.bmp)
endforeach()
set(stale)
foreach(f IN LISTS files)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${PICTURES}/${f} ${SCRATCH}/${f} RESULT_VARIABLE diff)
  if(NOT diff EQUAL 0)
    list(APPEND stale ${f})
  endif()
endforeach()
if(stale)
  message(FATAL_ERROR "not what the sources give (run tools/assetgen/regenerate): ${stale}")
endif()
list(LENGTH files n)
message(STATUS "${n} bitmaps match their sources")
