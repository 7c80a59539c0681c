# The process-control seam: CreateProcess and TerminateProcess on Windows, a stand-in natively.
if(WIN32)
  target_sources(quill_platform PRIVATE win32/process_control_win32.cpp)
else()
  target_sources(quill_platform PRIVATE native/process_control_native.cpp)
endif()
