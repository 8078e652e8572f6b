# Defines the target open_cascade, with system includes, where Open CASCADE is installed, and finds the folder of its
# sample models. Its own package file won't do: that links image and font libraries whose development files may be
# missing, and adds definitions to every target of the folder.
find_path(CORVANE_OCC_MODELS CrankArm.brep PATH_SUFFIXES share/opencascade/data/occ)
find_path(CORVANE_OCC_INCLUDE Standard_Version.hxx PATH_SUFFIXES opencascade)

block()
    set(libraries)
    foreach(toolkit IN ITEMS
            TKXDESTEP TKXCAF TKLCAF TKCDF TKSTEP TKSTEPBase TKXSBase TKShHealing TKBO TKPrim TKTopAlgo TKGeomAlgo
            TKBRep TKGeomBase TKG3d TKG2d TKMath TKernel)
        find_library(CORVANE_OCC_${toolkit} ${toolkit})
        list(APPEND libraries ${CORVANE_OCC_${toolkit}})
    endforeach()

    if(CORVANE_OCC_INCLUDE AND NOT libraries MATCHES "-NOTFOUND")
        add_library(open_cascade INTERFACE IMPORTED)
        target_include_directories(open_cascade SYSTEM INTERFACE ${CORVANE_OCC_INCLUDE})
        target_link_libraries(open_cascade INTERFACE ${libraries})
    endif()
endblock()
