# quill_app: the collector's decisions behind its windows: start-up, computer-key rule, run cycle with the
# heartbeat timer, main window initialisation and close. Portable; the Win32 program only forwards to it.
add_library(quill_app STATIC
  ${CMAKE_CURRENT_LIST_DIR}/run_switch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/startup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/terminal_info_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/upload_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cycle_controller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_window_logic.cpp
  ${CMAKE_CURRENT_LIST_DIR}/work_db_cycle_store.cpp)
target_link_libraries(quill_app PUBLIC quill_includes quill_shell quill_store PRIVATE quill_warnings)
