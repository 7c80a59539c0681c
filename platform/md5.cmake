# MD5 from the system's provider: CNG (bcrypt) on Windows, OpenSSL's EVP natively. A library of its own, so
# only its users link the provider.
if(WIN32)
  add_library(quill_md5 STATIC win32/md5_win32.cpp)
  target_link_libraries(quill_md5 PRIVATE bcrypt)
else()
  find_package(OpenSSL REQUIRED)
  add_library(quill_md5 STATIC native/md5_native.cpp)
  target_link_libraries(quill_md5 PRIVATE OpenSSL::Crypto)
endif()
target_include_directories(quill_md5 PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(quill_md5 PRIVATE quill_warnings)
