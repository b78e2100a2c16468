# Gathers everything that the programs load into `assets` beside them.

set(DAUB_ASSETS_DIR ${PROJECT_BINARY_DIR}/assets)
set(daub_asset_files)

# Copies a file to `destination` below the assets folder.
macro(daub_copy_asset source destination)
  add_custom_command(
    OUTPUT ${DAUB_ASSETS_DIR}/${destination}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${DAUB_ASSETS_DIR}/${destination}
    DEPENDS ${source}
    COMMENT "Copying ${destination}")
  list(APPEND daub_asset_files ${DAUB_ASSETS_DIR}/${destination})
endmacro()

file(GLOB plain_assets CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets assets/config/* assets/shaders/*)
foreach(asset ${plain_assets})
  daub_copy_asset(${PROJECT_SOURCE_DIR}/assets/${asset} ${asset})
endforeach()

find_file(DAUB_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)
daub_copy_asset(${DAUB_FONT} fonts/Quicksand-Bold.ttf)

# The flags that the leaderboards list.
find_path(DAUB_FLAGS_DIR us.png PATHS /usr/share/iso-flags-png-320x240 REQUIRED)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS assets/config/leaderboards.json)
file(READ ${PROJECT_SOURCE_DIR}/assets/config/leaderboards.json leaderboards)
string(JSON flag_count LENGTH "${leaderboards}" flags)
math(EXPR last_flag "${flag_count} - 1")
foreach(index RANGE ${last_flag})
  string(JSON country GET "${leaderboards}" flags ${index} country)
  daub_copy_asset(${DAUB_FLAGS_DIR}/${country}.png flags/${country}.png)
endforeach()

# Every picture is rendered at its own size, and then all are packed into the atlas.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
add_executable(daub-pack-atlas tools/pack_atlas/main.cpp)
target_link_libraries(daub-pack-atlas PRIVATE PkgConfig::STB)

file(GLOB drawings CONFIGURE_DEPENDS assets/art/*.svg)
set(rendered_dir ${PROJECT_BINARY_DIR}/art)
set(rendered_files)
foreach(drawing ${drawings})
  cmake_path(GET drawing STEM name)
  add_custom_command(
    OUTPUT ${rendered_dir}/${name}.png
    COMMAND ${RSVG_CONVERT} --output ${rendered_dir}/${name}.png ${drawing}
    DEPENDS ${drawing}
    COMMENT "Rendering ${name}.svg")
  list(APPEND rendered_files ${rendered_dir}/${name}.png)
endforeach()

set(atlas_files ${DAUB_ASSETS_DIR}/atlas/index.txt ${DAUB_ASSETS_DIR}/atlas/pages.rgba)
add_custom_command(
  OUTPUT ${atlas_files}
  COMMAND daub-pack-atlas ${rendered_dir} ${DAUB_ASSETS_DIR}/atlas ${drawings}
  DEPENDS daub-pack-atlas ${rendered_files}
  COMMENT "Packing the atlas")
list(APPEND daub_asset_files ${atlas_files})

# The desktop's notification service reads its picture from a file.
daub_copy_asset(${rendered_dir}/icon_large.png icon_large.png)

# The icon, for the window and as the picture that goes with a share. JPEG has no transparency to round its corners.
add_executable(daub-to-jpeg tools/to_jpeg/main.cpp)
target_link_libraries(daub-to-jpeg PRIVATE PkgConfig::STB)
set(icon ${PROJECT_SOURCE_DIR}/assets/art/app-icon.svg)
set(icon_files ${DAUB_ASSETS_DIR}/window-icon.png ${DAUB_ASSETS_DIR}/Icon.jpg)
add_custom_command(
  OUTPUT ${icon_files}
  COMMAND ${RSVG_CONVERT} --width 128 --output ${DAUB_ASSETS_DIR}/window-icon.png ${icon}
  COMMAND ${RSVG_CONVERT} --width 512 --background-color "#FFFDF7" --output ${PROJECT_BINARY_DIR}/icon.png ${icon}
  COMMAND daub-to-jpeg ${PROJECT_BINARY_DIR}/icon.png ${DAUB_ASSETS_DIR}/Icon.jpg
  DEPENDS daub-to-jpeg ${icon}
  COMMENT "Rendering the icon"
  VERBATIM)
list(APPEND daub_asset_files ${icon_files})

add_custom_target(daub_assets DEPENDS ${daub_asset_files})
