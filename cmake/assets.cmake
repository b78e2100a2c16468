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

add_custom_target(daub_assets DEPENDS ${daub_asset_files})
