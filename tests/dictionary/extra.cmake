# A plug-in in a shared library of its own, as real ones are.
add_library(GearsPlugIn SHARED ${CMAKE_CURRENT_LIST_DIR}/plugin/GearsPlugIn.cpp)
generate_export_header(GearsPlugIn BASE_NAME GEARS EXPORT_FILE_NAME gears/GearsExport.h)
target_include_directories(GearsPlugIn PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/gears)
target_link_libraries(GearsPlugIn PRIVATE ZEFPelmarix)
target_link_libraries(${testProgram} PRIVATE GearsPlugIn)
