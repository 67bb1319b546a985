# Process start-up ratios; the programs it starts come from the build's
# program folder, so it is built after them.
add_executable(startup_bench startup_bench.cpp)
vh_warnings(startup_bench)
vh_source_root(startup_bench)
set_target_properties(startup_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
# The window helpers stay out of bench/ itself, whose programs are all run as
# benchmarks.
set(VH_BENCH_HELPERS_DIR ${CMAKE_BINARY_DIR}/bench/helpers)
target_compile_definitions(startup_bench PRIVATE VH_DIST_DIR="${VH_DIST_DIR}"
                                                 VH_BENCH_HELPERS_DIR="${VH_BENCH_HELPERS_DIR}")
add_dependencies(startup_bench velk-helicor-cli post post_configurations vh_catalogue_data)

if(TARGET vh_gui)
  find_package(Qt6 REQUIRED COMPONENTS Widgets)
  foreach(helper wizard_window_first_paint bare_window_first_paint)
    add_executable(${helper} ${helper}.cpp)
    vh_warnings(${helper})
    vh_source_root(${helper})
    set_target_properties(${helper} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VH_BENCH_HELPERS_DIR}
                                               AUTOMOC OFF)
    target_compile_definitions(${helper} PRIVATE VH_DIST_DIR="${VH_DIST_DIR}")
    add_dependencies(startup_bench ${helper})
  endforeach()
  target_link_libraries(wizard_window_first_paint PRIVATE vh_gui)
  target_link_libraries(bare_window_first_paint PRIVATE Qt6::Widgets)
  add_dependencies(wizard_window_first_paint vh_pictures)
endif()
