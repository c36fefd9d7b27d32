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

# A 24-bit bitmap of the drawing's own size.
function(kavel_bitmap output drawing)
  cmake_path(ABSOLUTE_PATH drawing)
  add_custom_command(OUTPUT ${output}
    COMMAND ${RSVG_CONVERT} -b white -o ${output}.png ${drawing}
    COMMAND ${IMAGEMAGICK} ${output}.png -alpha off -type TrueColor BMP3:${output}
    BYPRODUCTS ${output}.png DEPENDS ${drawing} VERBATIM)
endfunction()
