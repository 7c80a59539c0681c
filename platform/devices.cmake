# The device seams: WMI queries, disk device control, network adapters (IP Helper) and the machine facts
# (Windows version, memory).
if(WIN32)
  target_sources(quill_platform PRIVATE win32/wmi_win32.cpp win32/disks_win32.cpp
                                        win32/network_adapters_win32.cpp win32/machine_facts_win32.cpp)
  target_link_libraries(quill_platform PUBLIC ole32 oleaut32 wbemuuid uuid iphlpapi)
else()
  target_sources(quill_platform PRIVATE native/wmi_native.cpp native/disks_native.cpp
                                        native/network_adapters_native.cpp native/machine_facts_native.cpp)
endif()
