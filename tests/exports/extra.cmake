# AllHeaders.h includes every installed header of the three libraries.
set(includes "")
foreach(library ZEFPlatform ZEFPelmarix ZEFHost)
    get_target_property(headers ${library} HEADER_SET)
    foreach(header IN LISTS headers)
        string(APPEND includes "#include \"${header}\"\n")
    endforeach()
endforeach()
file(CONFIGURE OUTPUT exports/AllHeaders.h CONTENT "${includes}")
target_include_directories(${testProgram} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/exports)

# The order of the includes is the point here.
set_target_properties(${testProgram} PROPERTIES DISABLE_PRECOMPILE_HEADERS ON)
