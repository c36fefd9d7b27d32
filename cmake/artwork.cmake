# Turns SVG drawings into icons and bitmaps in the current build folder.
if(NOT WIN32)
  return()
endif()

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(IMAGEMAGICK NAMES convert-im6 magick convert REQUIRED)

function(kavel_icon output drawing)
  cmake_path(ABSOLUTE_PATH drawing)
  foreach(size 16 32 48)
    list(APPEND draw COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${output}.${size}.png ${drawing})
    list(APPEND pictures ${output}.${size}.png)
  endforeach()
  add_custom_command(OUTPUT ${output} ${draw} COMMAND ${IMAGEMAGICK} ${pictures} ${output}
    BYPRODUCTS ${pictures} DEPENDS ${drawing} VERBATIM)
endfunction()

# A 24-bit bitmap of the drawing's own size. Further arguments go to the renderer.
function(kavel_bitmap output drawing)
  cmake_path(ABSOLUTE_PATH drawing)
  add_custom_command(OUTPUT ${output}
    COMMAND ${RSVG_CONVERT} -b white ${ARGN} -o ${output}.png ${drawing}
    COMMAND ${IMAGEMAGICK} ${output}.png -alpha off -type TrueColor BMP3:${output}
    BYPRODUCTS ${output}.png DEPENDS ${drawing} VERBATIM)
endfunction()

# Gives a target a bitmap resource for each named element of a drawing, cut to that element's size.
function(kavel_bitmap_resources target drawing)
  cmake_path(ABSOLUTE_PATH drawing)
  foreach(name ${ARGN})
    kavel_bitmap(${name}.bmp ${drawing} --export-id=${name})
    list(APPEND bitmaps ${name}.bmp)
    string(APPEND script "${name} BITMAP \"${name}.bmp\"\n")
  endforeach()
  file(CONFIGURE OUTPUT ${target}_bitmaps.rc CONTENT "${script}")
  kavel_resources(${target} ${CMAKE_CURRENT_BINARY_DIR}/${target}_bitmaps.rc ${bitmaps})
endfunction()

# A 32 by 32 cursor whose hot spot is the middle of the drawing. The icon that the converter writes
# becomes a cursor by its type word and the hot spot in place of its planes and depth.
function(kavel_cursor output drawing)
  cmake_path(ABSOLUTE_PATH drawing)
  add_custom_command(OUTPUT ${output}
    COMMAND ${RSVG_CONVERT} -w 32 -h 32 -o ${output}.png ${drawing}
    COMMAND ${IMAGEMAGICK} ${output}.png ICO:${output}
    COMMAND sh -c "printf '\\002' | dd of=$0 bs=1 seek=2 conv=notrunc status=none" ${output}
    COMMAND sh -c "printf '\\020\\000\\020\\000' | dd of=$0 bs=1 seek=10 conv=notrunc status=none" ${output}
    BYPRODUCTS ${output}.png DEPENDS ${drawing} VERBATIM)
endfunction()
