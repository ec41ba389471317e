# Installs the build into a fresh prefix, checks the installed layout, and runs the installed
# binary headless from an unrelated working folder: it must find the installed resources.
#   cmake -DBUILD_DIR=<build> -DWORK_DIR=<scratch> -P InstallCheck.cmake
if(NOT BUILD_DIR OR NOT WORK_DIR)
  message(FATAL_ERROR "BUILD_DIR and WORK_DIR are required")
endif()
set(prefix "${WORK_DIR}/prefix")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/elsewhere")

execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}"
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${err}")
endif()

foreach(f bin/gridpaper
          share/gridpaper/resources/difficulties.json
          share/gridpaper/resources/words/0_en.json
          share/gridpaper/resources/localization/uk.json
          share/gridpaper/resources/PointSourceJsons/Hard/gc_level1.json
          share/gridpaper/resources/sounds/button_click.wav
          share/applications/gridpaper.desktop
          share/icons/hicolor/scalable/apps/gridpaper.svg)
  if(NOT EXISTS "${prefix}/${f}")
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()

file(READ "${prefix}/share/applications/gridpaper.desktop" desktop)
foreach(line "Type=Application" "Exec=gridpaper" "Icon=gridpaper" "Terminal=false")
  string(FIND "${desktop}" "${line}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the desktop entry lacks ${line}")
  endif()
endforeach()

# Desktop menus take the entry only when it validates; a hint (two main categories put it in
# two menus) counts as a fault too.
if(NOT DESKTOP_VALIDATE)
  message(FATAL_ERROR "desktop-file-validate is missing (Debian package desktop-file-utils)")
endif()
execute_process(COMMAND "${DESKTOP_VALIDATE}" "${prefix}/share/applications/gridpaper.desktop"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
  message(FATAL_ERROR "the desktop entry does not validate: ${out}")
endif()

# A few frames of the first launch, with a screenshot of what a player sees.
file(WRITE "${WORK_DIR}/play.txt" "wait 1\nclick OnboardingStartButton\nwait 0.5\nscreenshot ${WORK_DIR}/menu.png\n")
execute_process(COMMAND "${prefix}/bin/gridpaper" --headless --size 540x960 --data-dir "${WORK_DIR}/data"
                        --script "${WORK_DIR}/play.txt"
                WORKING_DIRECTORY "${WORK_DIR}/elsewhere" RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT EXISTS "${WORK_DIR}/menu.png" OR NOT EXISTS "${WORK_DIR}/data/saveload_1.json")
  message(FATAL_ERROR "the installed game did not run (${rc}): ${err}")
endif()

# The resource root the installed binary uses shows in the message about a missing level.
execute_process(COMMAND "${prefix}/bin/gridpaper" --headless --data-dir "${WORK_DIR}/data" --level Easy 9999
                WORKING_DIRECTORY "${WORK_DIR}/elsewhere" RESULT_VARIABLE rc ERROR_VARIABLE err)
string(FIND "${err}" "${prefix}/share/gridpaper/resources/PointSourceJsons/Easy/gc_level9999.json" at)
if(NOT rc EQUAL 2 OR at LESS 0)
  message(FATAL_ERROR "the installed game does not read its installed resources: ${err}")
endif()
# Worksheets are drawn by a module the installed binary loads from the installed library folder.
execute_process(COMMAND "${prefix}/bin/gridpaper" --worksheet Easy 1 --output "${WORK_DIR}/sheet.pdf"
                WORKING_DIRECTORY "${WORK_DIR}/elsewhere" RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT EXISTS "${WORK_DIR}/sheet.pdf")
  message(FATAL_ERROR "the installed game wrote no worksheet (${rc}): ${err}")
endif()
file(GLOB_RECURSE module "${prefix}/lib*/gridpaper/libgridpaper_sheets.so")
if(NOT module)
  message(FATAL_ERROR "not installed: the sheets module under lib*/gridpaper")
endif()
# Without it the game says what is missing rather than failing silently.
file(REMOVE ${module})
execute_process(COMMAND "${prefix}/bin/gridpaper" --worksheet Easy 1 --output "${WORK_DIR}/again.pdf"
                WORKING_DIRECTORY "${WORK_DIR}/elsewhere" RESULT_VARIABLE rc ERROR_VARIABLE err)
string(FIND "${err}" "libgridpaper_sheets.so) is not installed" at)
if(rc EQUAL 0 OR at LESS 0 OR EXISTS "${WORK_DIR}/again.pdf")
  message(FATAL_ERROR "a missing sheets module went unreported (${rc}): ${err}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
