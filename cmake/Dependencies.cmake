find_package(Qt6 6.4 REQUIRED COMPONENTS
    Core Gui Widgets Xml Svg Network Multimedia Positioning HttpServer)
find_package(Qt6Keychain REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(SqlCipher REQUIRED IMPORTED_TARGET sqlcipher)
pkg_check_modules(Exif REQUIRED IMPORTED_TARGET libexif)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)
find_library(LAME_LIBRARY mp3lame REQUIRED)

if(TAVELIN_BUILD_TESTS OR TAVELIN_BUILD_BENCH)
    find_package(GTest REQUIRED)
    find_package(benchmark REQUIRED)
    # References to check our own shaper and calendar against; the application never links them.
    pkg_check_modules(FriBidi REQUIRED IMPORTED_TARGET fribidi)
    pkg_check_modules(GStreamer REQUIRED IMPORTED_TARGET gstreamer-1.0)
    # Its -pthread changes nothing on glibc, but would not match the precompiled header.
    set_property(TARGET PkgConfig::GStreamer PROPERTY INTERFACE_COMPILE_OPTIONS "")
    pkg_check_modules(Icu REQUIRED IMPORTED_TARGET icu-i18n icu-uc)
endif()
