# Copies the shape files into the build's resources (<build>/res/physics/). Include this
# once from a CMakeLists.txt after tools/ has set PLINKORA_RES_DIR.
file(GLOB plinkora_shape_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.plist)
add_custom_target(plinkora_shape_files ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PLINKORA_RES_DIR}/physics
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${plinkora_shape_files} ${PLINKORA_RES_DIR}/physics/
  DEPENDS ${plinkora_shape_files}
  COMMENT "Copying the shape files")
add_dependencies(plinkora_resources plinkora_shape_files)
