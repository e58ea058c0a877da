# table54b_version: the version header for every target; table54b_version_resource(target
# description file-name) gives a Windows program or DLL its VERSIONINFO.
configure_file(${CMAKE_CURRENT_LIST_DIR}/version.h.in
    ${CMAKE_BINARY_DIR}/generated/table54b/version.h @ONLY)
add_library(table54b_version INTERFACE)
target_include_directories(table54b_version INTERFACE ${CMAKE_BINARY_DIR}/generated)

function(table54b_version_resource target description filename)
    if(WIN32)
        set(TABLE54B_RC_DESCRIPTION "${description}")
        set(TABLE54B_RC_FILENAME "${filename}")
        if(filename MATCHES "[.]dll$")
            set(TABLE54B_RC_FILETYPE VFT_DLL)
        else()
            set(TABLE54B_RC_FILETYPE VFT_APP)
        endif()
        set(_rc ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc)
        configure_file(${PROJECT_SOURCE_DIR}/cmake/version.rc.in ${_rc} @ONLY)
        target_sources(${target} PRIVATE ${_rc})
    endif()
endfunction()
