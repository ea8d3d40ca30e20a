# The engine refuses a units or magnitudes catalogue whose integrity sum is not the one it was built
# with. The sums are taken here from the shipped files, and again whenever one of them changes.

# Adler-32 over the bytes that are not blank, tab, line end or zero, followed by the byte 255.
function(pelmarix_catalog_sum path result)
    file(READ "${path}" content HEX)
    string(REGEX MATCHALL ".." bytes "${content}ff")
    list(FILTER bytes EXCLUDE REGEX "20|09|0a|0d|00")
    set(low 1)
    set(high 0)
    foreach(byte IN LISTS bytes)
        math(EXPR low "(${low} + 0x${byte}) % 65521")
        math(EXPR high "(${high} + ${low}) % 65521")
    endforeach()
    math(EXPR sum "${high} * 65536 + ${low}")
    set(${result} ${sum} PARENT_SCOPE)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${path}")
endfunction()

pelmarix_catalog_sum("${PROJECT_SOURCE_DIR}/data/catalogs/ZEFDruUnits" units_sum)
pelmarix_catalog_sum("${PROJECT_SOURCE_DIR}/data/catalogs/ZEFDruMagnitudes" magnitudes_sum)

set_property(SOURCE "${PROJECT_SOURCE_DIR}/src/units/CatalogLoader.cpp" APPEND PROPERTY COMPILE_DEFINITIONS
    ZEF_UNITS_CATALOG_SUM=${units_sum}u
    ZEF_MAGNITUDES_CATALOG_SUM=${magnitudes_sum}u)
