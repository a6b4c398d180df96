# cmake --install: the bundle, ready to run from where it is installed.
#   Linux: PREFIX/Vorn Id.app with Info.plist, Resources, the change-log module in
#          PlugIns and the Helpers stand-ins.
#   macOS: PREFIX/Vorn Id.app made self-contained (Qt, libplist and, for the change-log
#          module in PlugIns, the web engine inside) by Qt's deployment (macdeployqt),
#          then signed ad hoc.
set(_bundle "${VORNID_APP_NAME}.app")
set(_module_dir "${_bundle}/Contents/PlugIns")

if(APPLE)
  # The installed binaries find the Qt that the deployment copies into Contents/Frameworks
  # by their own rpaths, whichever references the deployment tool rewrites; the module
  # reaches the same folder from Contents/PlugIns.
  set_target_properties(vornid_exe PROPERTIES INSTALL_RPATH "@executable_path/../Frameworks")
  set_target_properties(vornid_change_log PROPERTIES INSTALL_RPATH "@loader_path/../Frameworks")
  install(TARGETS vornid_exe BUNDLE DESTINATION .)
  install(TARGETS vornid_change_log LIBRARY DESTINATION "${_module_dir}")
  # The executable does not link the web engine; the module, which does, is handed to
  # the deployment as well, so that the web engine comes into the bundle for it and the
  # module's references are pointed there. One script per configuration: Qt's deploy
  # support file is per configuration under a multi-configuration generator (Xcode).
  set(_deploy_script "${CMAKE_BINARY_DIR}/deploy_vornid-$<CONFIG>.cmake")
  file(GENERATE OUTPUT "${_deploy_script}" CONTENT "
include(\"${QT_DEPLOY_SUPPORT}\")
qt_deploy_runtime_dependencies(
  EXECUTABLE \"${_bundle}\"
  ADDITIONAL_MODULES \"${_module_dir}/${VORNID_CHANGE_LOG_MODULE}\")
")
  install(SCRIPT "${_deploy_script}")
  # Ad-hoc signature over everything the deployment copied in; Apple silicon runs nothing
  # unsigned.
  install(CODE "
    execute_process(COMMAND codesign --force --deep --sign - \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${_bundle}\"
                    COMMAND_ERROR_IS_FATAL ANY)")
else()
  install(TARGETS vornid_exe RUNTIME DESTINATION "${_bundle}/Contents/MacOS")
  install(TARGETS vornid_change_log LIBRARY DESTINATION "${_module_dir}")
  install(FILES "${CMAKE_BINARY_DIR}/Info.plist" DESTINATION "${_bundle}/Contents")
  install(FILES ${VORNID_RESOURCE_FILES} DESTINATION "${_bundle}/Contents/Resources")
  foreach(_name sw_vers open osascript)
    install(PROGRAMS "$<TARGET_FILE:vornid_stand_in>" DESTINATION "${_bundle}/Contents/Helpers" RENAME ${_name})
  endforeach()
endif()
