# Installs the framework and the plug-in, the bundled host as a static library for programs such as the example, their
# headers, laid out as in the source tree, and a package file. Another project then writes
#
#     find_package(corvane_step_consumer 1 REQUIRED)
#     target_link_libraries(app PRIVATE corvane::step_consumer corvane::host)
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(headers ${CMAKE_INSTALL_INCLUDEDIR}/corvane_step_consumer)
set(package ${CMAKE_INSTALL_LIBDIR}/cmake/corvane_step_consumer)

set_target_properties(corvane_api PROPERTIES EXPORT_NAME api)
set_target_properties(corvane_step_consumer PROPERTIES EXPORT_NAME step_consumer)
set(installed corvane_api corvane_step_consumer)
if(TARGET corvane_host)
    set_target_properties(corvane_host PROPERTIES EXPORT_NAME host)
    list(APPEND installed corvane_host)
    install(DIRECTORY host DESTINATION ${headers} FILES_MATCHING PATTERN "*.h")
endif()
if(UNIX AND NOT APPLE)
    # The plug-in finds the framework beside it.
    set_target_properties(corvane_step_consumer PROPERTIES INSTALL_RPATH $ORIGIN)
endif()

install(TARGETS ${installed} EXPORT corvane_step_consumer INCLUDES DESTINATION ${headers})
install(DIRECTORY include/ DESTINATION ${headers} FILES_MATCHING PATTERN "*.h")
install(DIRECTORY platform/corvane DESTINATION ${headers} FILES_MATCHING PATTERN "*.h")

install(EXPORT corvane_step_consumer NAMESPACE corvane:: DESTINATION ${package}
    FILE corvane_step_consumer-targets.cmake)
file(WRITE ${PROJECT_BINARY_DIR}/corvane_step_consumer-config.cmake
    "include(\${CMAKE_CURRENT_LIST_DIR}/corvane_step_consumer-targets.cmake)\n")
write_basic_package_version_file(${PROJECT_BINARY_DIR}/corvane_step_consumer-config-version.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/corvane_step_consumer-config.cmake
    ${PROJECT_BINARY_DIR}/corvane_step_consumer-config-version.cmake DESTINATION ${package})
