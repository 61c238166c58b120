# Fills build/assets/ from art/ and sound/mp3/. Each sheet is a build step of its own.
set(assets_folder ${PROJECT_BINARY_DIR}/assets)
set(asset_outputs)

macro(copy_asset source name)
    add_custom_command(OUTPUT "${assets_folder}/${name}" DEPENDS "${source}" VERBATIM COMMENT "Copying ${name}"
                       COMMAND ${CMAKE_COMMAND} -E copy "${source}" "${assets_folder}/${name}")
    list(APPEND asset_outputs "${assets_folder}/${name}")
endmacro()

file(GLOB_RECURSE sheets CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} art/*.svg)
foreach(sheet ${sheets})
    set(stamp "${assets_folder}/.exported/${sheet}.stamp")
    set(exporter ${PROJECT_SOURCE_DIR}/tools/export_art.py)
    add_custom_command(OUTPUT "${stamp}" DEPENDS "${sheet}" ${exporter} DEPFILE "${stamp}.d" VERBATIM
                       COMMENT "Exporting ${sheet}"
                       COMMAND ${PYTHON} ${exporter} --out ${assets_folder} --stamp "${stamp}"
                               "${PROJECT_SOURCE_DIR}/${sheet}")
    list(APPEND asset_outputs "${stamp}")
endforeach()

file(GLOB_RECURSE ready_made CONFIGURE_DEPENDS art/*.json art/*.plist sound/mp3/*.mp3)
foreach(source ${ready_made})
    cmake_path(GET source FILENAME file_name)
    copy_asset("${source}" "${file_name}")
endforeach()

# These differ from three other names only by case, so the repository cannot hold them on every file system.
foreach(twin Amazing Fantastic Excellent)
    string(TOLOWER ${twin} lower)
    copy_asset(${PROJECT_SOURCE_DIR}/sound/mp3/${lower}.mp3 ${twin}.mp3)
endforeach()
copy_asset(${LIBERATION_SANS} arial.ttf)

add_custom_target(assets ALL DEPENDS ${asset_outputs})
