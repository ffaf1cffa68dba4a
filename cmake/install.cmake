# Where an installed game keeps its parts, in the usual Linux layout: the program in bin, its data (content and baked
# art, sounds and films) in share/vesk, and the desktop entry, icons and metadata that menus and software centres read.

include(GNUInstallDirs)

set(VESK_APP_ID example.vesk.Vesk CACHE STRING "The game's reverse-DNS name, which its desktop files are named for")
set(VESK_WEBSITE https://vesk.example CACHE STRING
    "Where the game's pages are, with the screenshots of dist/screenshots under /screenshots")
set(VESK_SUMMARY "A hand-drawn point-and-click adventure for children")
set(data_dir ${CMAKE_INSTALL_DATADIR}/vesk)

# The program is told only the way from its own folder to its data, so that the whole can be installed anywhere.
file(RELATIVE_PATH from_program ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/vesk)
set_property(SOURCE platform/core/build_info.cpp APPEND PROPERTY COMPILE_DEFINITIONS
    "VESK_INSTALLED_DATA_DIR=\"${from_program}\"")
# In the build folder the data lies beside the programs: the bake's output, and the content through this link.
if(NOT PROJECT_BINARY_DIR STREQUAL PROJECT_SOURCE_DIR)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${PROJECT_BINARY_DIR}/content SYMBOLIC)
endif()

install(TARGETS vesk RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY content/ DESTINATION ${data_dir}/content)
install(DIRECTORY ${PROJECT_BINARY_DIR}/baked/ DESTINATION ${data_dir}/baked PATTERN stamps.txt EXCLUDE)

configure_file(dist/vesk.desktop.in ${VESK_APP_ID}.desktop @ONLY)
configure_file(dist/vesk.metainfo.xml.in ${VESK_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${VESK_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/${VESK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon is drawn from the main menu's title, and each size is rendered from it as the bake renders the art.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icon_svg ${PROJECT_BINARY_DIR}/hicolor/scalable/apps/${VESK_APP_ID}.svg)
set(icon_art ${PROJECT_SOURCE_DIR}/content/art/menus/title.svg ${PROJECT_SOURCE_DIR}/content/art/defs.svg)
add_custom_command(OUTPUT ${icon_svg}
    COMMAND ${CMAKE_COMMAND} -P ${PROJECT_SOURCE_DIR}/cmake/icon.cmake ${PROJECT_SOURCE_DIR}/dist/icon.svg.in
        ${icon_art} ${icon_svg}
    DEPENDS ${PROJECT_SOURCE_DIR}/cmake/icon.cmake ${PROJECT_SOURCE_DIR}/dist/icon.svg.in ${icon_art}
    COMMENT "Drawing the icon" VERBATIM)
set(icons ${icon_svg})
foreach(size 16 24 32 48 64 128 256 512)
    set(icon ${PROJECT_BINARY_DIR}/hicolor/${size}x${size}/apps/${VESK_APP_ID}.png)
    add_custom_command(OUTPUT ${icon}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/hicolor/${size}x${size}/apps
        COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${icon} ${icon_svg}
        DEPENDS ${icon_svg} VERBATIM)
    list(APPEND icons ${icon})
endforeach()
add_custom_target(icons DEPENDS ${icons})
add_dependencies(vesk icons)  # so that whatever built the game can install it
install(DIRECTORY ${PROJECT_BINARY_DIR}/hicolor/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
