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

# Refuses a folder under src/ that the table does not declare, and writes the table
# for the check that runs on every build.
function(quorvel_check_declared_subsystems)
  get_property(declared GLOBAL PROPERTY QUORVEL_SUBSYSTEMS)
  file(GLOB entries LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(entry IN LISTS entries)
    get_filename_component(name ${entry} NAME)
    if(IS_DIRECTORY ${entry} AND NOT name STREQUAL "cli" AND NOT name IN_LIST declared)
      message(FATAL_ERROR "src/${name}/ is not a declared subsystem. Declare it, with the subsystems "
        "it may include, in the layer table at the top of src/CMakeLists.txt: quorvel_subsystem(${name} USES ...)")
    endif()
  endforeach()
  set(text "set(subsystems \"${declared}\")\n")
  foreach(name IN LISTS declared)
    get_property(uses GLOBAL PROPERTY QUORVEL_USES_${name})
    string(APPEND text "set(uses_${name} \"${uses}\")\n")
  endforeach()
  file(CONFIGURE OUTPUT ${QUORVEL_LAYER_TABLE} CONTENT "${text}")
endfunction()
