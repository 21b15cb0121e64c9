# The flat folder that Setup installs from (target "delivery"), and that folder as an archive ("package").

set(delivered_names)

# deliver(<name> <source> <what it depends on>). It is a copy, because Setup moves the files that it installs.
macro(deliver name source dependency)
    add_custom_command(OUTPUT ${TAVU_DELIVERY_DIR}/${name} DEPENDS ${dependency} VERBATIM
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${TAVU_DELIVERY_DIR}/${name})
    list(APPEND delivered_names ${name})
endmacro()

foreach(program Tavu Template Mail Setup Linkor Tavu_uninst)
    deliver(${program} $<TARGET_FILE:${program}> ${program})
endforeach()
foreach(file IN LISTS TAVU_DEFAULT_FILES)
    cmake_path(GET file FILENAME name)
    deliver(${name} ${file} ${file})
endforeach()

list(TRANSFORM delivered_names PREPEND ${TAVU_DELIVERY_DIR}/ OUTPUT_VARIABLE delivered_files)
add_custom_target(delivery ALL DEPENDS ${delivered_files})
add_dependencies(delivery defaults)

add_custom_command(OUTPUT ${TAVU_PACKAGE} DEPENDS ${delivered_files} VERBATIM
    COMMAND tar --create --file ${TAVU_PACKAGE} --directory ${TAVU_DELIVERY_DIR} --owner 0 --group 0
                --transform "s,^,Tavu-${PROJECT_VERSION}/," ${delivered_names})
add_custom_target(package DEPENDS ${TAVU_PACKAGE})
add_dependencies(package delivery)
