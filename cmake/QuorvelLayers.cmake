# Declares core subsystems, their libraries and the layer table the build checks.

# quorvel_subsystem(<name> [USES <subsystem>...]): src/<name>/ outside ui/ (and gfx/qt/)
# becomes quorvel_<name>, linked to the subsystems it may use.
function(quorvel_subsystem name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
  set_property(GLOBAL APPEND PROPERTY QUORVEL_SUBSYSTEMS ${name})
  set_property(GLOBAL PROPERTY QUORVEL_USES_${name} ${arg_USES})

  set(dir ${CMAKE_CURRENT_SOURCE_DIR}/${name})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/ui/")
  list(FILTER sources EXCLUDE REGEX "^${dir}/qt/")
  set(target quorvel_${name})
  if(sources)
    add_library(${target} STATIC ${sources})
    set(scope PUBLIC)
  else()
    # Headers only, or nothing yet.
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${target} ${scope} ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(used IN LISTS arg_USES)
    target_link_libraries(${target} ${scope} quorvel_${used})
  endforeach()
  add_dependencies(${target} check_layers)
  set(QUORVEL_SUBSYSTEMS ${QUORVEL_SUBSYSTEMS} ${name} PARENT_SCOPE)
endfunction()

# quorvel_ui_layer(<name> [USES <name>...]): src/<name>/ui/ may include the ui/ folders
# named after USES (and every core subsystem). A folder with only a ui/ folder, such as
# the shell, is declared here alone.
function(quorvel_ui_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
  set_property(GLOBAL APPEND PROPERTY QUORVEL_UI_LAYERS ${name})
  set_property(GLOBAL PROPERTY QUORVEL_UI_USES_${name} ${arg_USES})
endfunction()

# Refuses a folder under src/ (or a ui/ folder) that the tables do not declare, and writes
# the tables for the check that runs on every build.
function(quorvel_check_declared_subsystems)
  get_property(declared GLOBAL PROPERTY QUORVEL_SUBSYSTEMS)
  get_property(ui_layers GLOBAL PROPERTY QUORVEL_UI_LAYERS)
  file(GLOB entries LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(entry IN LISTS entries)
    get_filename_component(name ${entry} NAME)
    if(IS_DIRECTORY ${entry} AND NOT name STREQUAL "cli" AND NOT name IN_LIST declared
       AND NOT name IN_LIST ui_layers)
      message(FATAL_ERROR "src/${name}/ is not a declared subsystem. Declare it, with the subsystems "
        "it may include, in the layer table at the top of src/CMakeLists.txt: quorvel_subsystem(${name} USES ...)")
    endif()
    if(IS_DIRECTORY ${entry}/ui AND NOT name IN_LIST ui_layers)
      message(FATAL_ERROR "src/${name}/ui/ is not a declared window layer. Declare it, with the ui/ "
        "folders it may include, in the window layer table of src/CMakeLists.txt: quorvel_ui_layer(${name} USES ...)")
    endif()
  endforeach()
  set(text "set(subsystems \"${declared}\")\nset(ui_layers \"${ui_layers}\")\n")
  foreach(name IN LISTS declared)
    get_property(uses GLOBAL PROPERTY QUORVEL_USES_${name})
    string(APPEND text "set(uses_${name} \"${uses}\")\n")
  endforeach()
  foreach(name IN LISTS ui_layers)
    get_property(uses GLOBAL PROPERTY QUORVEL_UI_USES_${name})
    string(APPEND text "set(ui_uses_${name} \"${uses}\")\n")
  endforeach()
  file(CONFIGURE OUTPUT ${QUORVEL_LAYER_TABLE} CONTENT "${text}")
endfunction()
