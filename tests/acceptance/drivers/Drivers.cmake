# Test-only programs that the acceptance tests start as child processes (included by the top
# CMakeLists.txt when the tests are built).
add_executable(gridpaper_save_writer ${CMAKE_CURRENT_LIST_DIR}/SaveWriter.cpp)
target_compile_options(gridpaper_save_writer PRIVATE -Wall -Wextra)
target_include_directories(gridpaper_save_writer PRIVATE ${CMAKE_SOURCE_DIR}/tests/acceptance)
target_link_libraries(gridpaper_save_writer PRIVATE gridpaper_game)

add_dependencies(gridpaper_tests gridpaper_save_writer)
target_compile_definitions(gridpaper_tests PRIVATE GRIDPAPER_SAVE_WRITER="$<TARGET_FILE:gridpaper_save_writer>")
target_include_directories(gridpaper_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/acceptance)
