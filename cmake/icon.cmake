# cmake -P icon.cmake TEMPLATE TITLE DEFS OUTPUT: the icon, drawn from the main menu's title and the shared pens.
set(template ${CMAKE_ARGV3})
set(title ${CMAKE_ARGV4})
set(defs ${CMAKE_ARGV5})
set(output ${CMAKE_ARGV6})

# What lies within a drawing's outer <svg> element.
function(inside_svg file variable)
    file(READ ${file} text)
    string(REGEX MATCH "<svg[^>]*>(.*)</svg>" ignored "${text}")
    set(${variable} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

inside_svg(${title} drawing)
# The title is drawn with the ink pen alone; the other shared definitions would clash with its own names.
file(READ ${defs} shared)
string(FIND "${shared}" "<filter id=\"ink\"" start)
string(SUBSTRING "${shared}" ${start} -1 shared)
string(FIND "${shared}" "</filter>" end)
math(EXPR end "${end} + 9")
string(SUBSTRING "${shared}" 0 ${end} ink)

file(READ ${template} icon)
string(REPLACE "@ART@" "${ink}\n${drawing}" icon "${icon}")
# A part renamed in the title would leave a hole in the icon, which the renderer passes over in silence.
string(REGEX MATCHALL "(href=\"#|url\\(#)[^\")]+" uses "${icon}")
foreach(use ${uses})
    string(REGEX REPLACE "^(href=\"#|url\\(#)" "" name "${use}")
    string(FIND "${icon}" "id=\"${name}\"" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "The icon draws #${name}, which is not in ${title}")
    endif()
endforeach()
file(WRITE ${output} "${icon}")
