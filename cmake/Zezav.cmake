# Shared settings of every target kind, so each folder's CMakeLists.txt stays a list of files.

# GCC 12 (only) reports a false -Wrestrict inside std::string once it inlines a join at -O2/-O3.
set(ZEZAV_GCC12 "$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_GREATER_EQUAL:$<CXX_COMPILER_VERSION>,12>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>")
set(ZEZAV_AVISOS -Wall -Wextra -Wno-unused-parameter "$<${ZEZAV_GCC12}:-Wno-restrict>")
# The CI builds with every warning in the project's own code an error (scripts/build.sh passes
# the environment's ZEZAV_AVISOS_COMO_ERROS); a build on the user's machine only shows them.
option(ZEZAV_AVISOS_COMO_ERROS "Tratar como erro todo aviso no código do projeto" OFF)
if(ZEZAV_AVISOS_COMO_ERROS)
  list(APPEND ZEZAV_AVISOS -Werror)
endif()

# zezav_biblioteca(<name> SOURCES <files...> [DEPENDS <targets...>])
# A logic library: no Qt, namespace zezav, include root is src/.
function(zezav_biblioteca nome)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${nome} STATIC ${ARG_SOURCES})
  target_include_directories(${nome} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_compile_options(${nome} PRIVATE ${ZEZAV_AVISOS})
  target_link_libraries(${nome} PUBLIC ${ARG_DEPENDS})
endfunction()

# zezav_biblioteca_ui(<name> SOURCES <files...> [DEPENDS <targets...>])
# A desktop library: Qt Widgets, no implicit casts from ASCII so every UTF-8 -> QString is visible.
function(zezav_biblioteca_ui nome)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${nome} STATIC ${ARG_SOURCES})
  set_target_properties(${nome} PROPERTIES AUTOMOC ON)
  target_include_directories(${nome} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_compile_options(${nome} PRIVATE ${ZEZAV_AVISOS})
  target_compile_definitions(${nome} PRIVATE QT_NO_CAST_FROM_ASCII)
  target_link_libraries(${nome} PUBLIC ${ARG_DEPENDS} Qt6::Widgets Qt6::PrintSupport Qt6::Network)
endfunction()

# zezav_aviso_falso_gcc12(<warning> <files...>)
# Silences another false warning of GCC 12 (such as "maybe-uninitialized" on the strings of a
# test's parameter table at -O3) in the named files of the current folder, under GCC 12 only;
# every other warning and every other file keep the project's settings.
function(zezav_aviso_falso_gcc12 aviso)
  set_property(SOURCE ${ARGN} APPEND PROPERTY COMPILE_OPTIONS "$<${ZEZAV_GCC12}:-Wno-${aviso}>")
endfunction()

# zezav_teste(<name> SOURCES <files...> [DEPENDS <targets...>] [UI])
# A GoogleTest executable registered with CTest. Tests run from their own binary folder; the
# environment gives them the source root (ZEZAV_FONTES) and the laid-out tables (ZEZAV_TABELAS).
function(zezav_teste nome)
  cmake_parse_arguments(ARG "UI" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${nome} ${ARG_SOURCES})
  target_include_directories(${nome} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_compile_options(${nome} PRIVATE ${ZEZAV_AVISOS})
  target_link_libraries(${nome} PRIVATE ${ARG_DEPENDS} GTest::gtest GTest::gtest_main GTest::gmock)
  if(ARG_UI)
    set_target_properties(${nome} PROPERTIES AUTOMOC ON)
    target_link_libraries(${nome} PRIVATE Qt6::Test)
  endif()
  target_compile_definitions(${nome} PRIVATE
    ZEZAV_FONTES="${CMAKE_SOURCE_DIR}"
    ZEZAV_PROGRAMA="${ZEZAV_PASTA_PROGRAMA}"
    ZEZAV_INI_DISTRIBUIDO="${ZEZAV_INI_DISTRIBUIDO}"
    ZEZAV_DIR_TESTE="${CMAKE_CURRENT_SOURCE_DIR}")
  add_dependencies(${nome} zezav_tabelas)
  gtest_discover_tests(${nome}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()

# zezav_benchmark(<name> SOURCES <files...> [DEPENDS <targets...>])
function(zezav_benchmark nome)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${nome} ${ARG_SOURCES})
  target_include_directories(${nome} PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_compile_options(${nome} PRIVATE ${ZEZAV_AVISOS})
  target_link_libraries(${nome} PRIVATE ${ARG_DEPENDS} benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(${nome} PRIVATE
    ZEZAV_FONTES="${CMAKE_SOURCE_DIR}" ZEZAV_PROGRAMA="${ZEZAV_PASTA_PROGRAMA}"
    ZEZAV_INI_DISTRIBUIDO="${ZEZAV_INI_DISTRIBUIDO}")
endfunction()

include(GoogleTest)
