# Copies the delivered files into the ready installation. Settings and templates that are there are the user's.
file(COPY ${from}/ DESTINATION ${to} PATTERN "*.dat" EXCLUDE)
foreach(name Settings.dat Templates.dat)
    if(NOT EXISTS ${to}/${name})
        file(COPY_FILE ${from}/${name} ${to}/${name})
    endif()
endforeach()
