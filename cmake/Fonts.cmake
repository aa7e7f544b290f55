# Compiles the installed Noto fonts into `target`, as the resources :/fonts/<file>.
function(tavelin_fonts target)
    foreach(name NotoSansArabicUI-Regular NotoSansArabicUI-Bold NotoSans-Regular NotoSans-Bold)
        find_file(FONT_${name} ${name}.ttf PATHS /usr/share/fonts/truetype/noto REQUIRED)
        set_source_files_properties(${FONT_${name}} PROPERTIES QT_RESOURCE_ALIAS ${name}.ttf)
        list(APPEND files ${FONT_${name}})
    endforeach()
    qt_add_resources(${target} fonts PREFIX /fonts FILES ${files} OPTIONS --no-compress)
endfunction()
