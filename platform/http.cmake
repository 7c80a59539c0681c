# The HTTP seam: WinInet on Windows, a client without a network natively.
if(WIN32)
  target_sources(quill_platform PRIVATE win32/http_client_win32.cpp)
  target_link_libraries(quill_platform PUBLIC wininet)
else()
  target_sources(quill_platform PRIVATE native/http_client_native.cpp)
endif()
