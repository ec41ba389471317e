# Test-only programs that the acceptance tests start as child processes (included by the top
# CMakeLists.txt when the tests are built).
add_executable(gridpaper_save_writer ${CMAKE_CURRENT_LIST_DIR}/SaveWriter.cpp)
gridpaper_flags(gridpaper_save_writer)
target_include_directories(gridpaper_save_writer PRIVATE ${CMAKE_SOURCE_DIR}/tests/acceptance)
target_link_libraries(gridpaper_save_writer PRIVATE gridpaper_game)

add_dependencies(gridpaper_tests gridpaper_save_writer)
target_compile_definitions(gridpaper_tests PRIVATE GRIDPAPER_SAVE_WRITER="$<TARGET_FILE:gridpaper_save_writer>"
  GRIDPAPER_SOURCE_RESOURCES_DIR="${CMAKE_SOURCE_DIR}/resources")
target_include_directories(gridpaper_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/acceptance)

add_executable(gridpaper_play_script ${CMAKE_CURRENT_LIST_DIR}/PlayScript.cpp)
gridpaper_flags(gridpaper_play_script)
target_include_directories(gridpaper_play_script PRIVATE ${CMAKE_SOURCE_DIR}/tests/acceptance)
target_link_libraries(gridpaper_play_script PRIVATE gridpaper_game)
add_dependencies(gridpaper_tests gridpaper_play_script)
target_compile_definitions(gridpaper_tests PRIVATE GRIDPAPER_PLAY_SCRIPT="$<TARGET_FILE:gridpaper_play_script>")
