set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_definitions(QT_NO_KEYWORDS)
if(MSVC)
    add_compile_options(/W4 /WX /utf-8)
else()
    add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
endif()

if(TAVELIN_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()
if(TAVELIN_BUILD_FUZZERS)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_PCH_EXTSUM=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        # CMake's default also names the header by a path that ccache cannot make relative.
        set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
    endif()
endif()

# Makes a target that only holds precompiled headers, for others to reuse. They are third-party
# headers only, so that no edit of ours rebuilds everything.
function(tavelin_precompiled_headers name)
    set(source ${PROJECT_BINARY_DIR}/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "")
    add_library(${name} OBJECT ${source})
    target_link_libraries(${name} PRIVATE Qt6::Widgets)
    target_precompile_headers(${name} PRIVATE ${ARGN})

    # A precompiled header names its own build folder. It stays out of the cache, and ccache knows
    # it by this summary, so that every checkout on a machine shares the compiled objects.
    set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "")
    set(summary "${ARGN} ${Qt6_VERSION} ${GTest_VERSION} ${CMAKE_CXX_COMPILER_VERSION}")
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/CMakeFiles/${name}.dir/cmake_pch.hxx.pch.sum
        CONTENT "${summary}")
endfunction()

set(common_headers
    <QByteArray> <QColor> <QDateTime> <QDir> <QFile> <QHash> <QImage> <QList> <QMap> <QPainter>
    <QPainterPath> <QRectF> <QRegularExpression> <QString> <QStringList> <QTransform> <QUrl>
    <QVariant> <algorithm> <any> <array> <cmath> <deque> <functional> <map> <memory> <optional>
    <span> <string> <typeindex> <unordered_map> <variant> <vector>)
tavelin_precompiled_headers(pch ${common_headers})
if(TAVELIN_BUILD_TESTS)
    tavelin_precompiled_headers(test_pch ${common_headers} <gmock/gmock.h> <gtest/gtest.h>)
    target_link_libraries(test_pch PRIVATE GTest::gmock)
endif()
