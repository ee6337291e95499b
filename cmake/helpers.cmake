# brix_sources(VAR FOLDER...): every .cpp file below the folders, so adding a file never touches a build file.
function(brix_sources var)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    set(${var} ${files} PARENT_SCOPE)
endfunction()

# brix_precompile(TARGET HEADER...): precompiles the common library headers and the given ones. Our own headers stay
# out, so that editing one rebuilds only its users.
function(brix_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <ranges>
        <span> <string> <unordered_map> <unordered_set> <vector>
        <fmt/format.h> <glm/glm.hpp> <nlohmann/json.hpp> ${ARGN})
endfunction()

# brix_render_score(SCORE OUTPUT): a rule that plays an ABC score into an Ogg file.
function(brix_render_score score output)
    set(script ${PROJECT_SOURCE_DIR}/scripts/render_score.sh)
    add_custom_command(OUTPUT ${output} COMMAND ${script} ${score} ${output} DEPENDS ${script} ${score} VERBATIM)
endfunction()

# brix_stage(NAME FOLDER): the target stage-NAME, which lays a source folder's files out in the build's folder NAME.
# Scores become sound files; everything else is copied.
function(brix_stage place folder)
    file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*)
    foreach(name IN LISTS names)
        set(source ${folder}/${name})
        string(REGEX REPLACE "\\.abc$" ".ogg" output ${PROJECT_BINARY_DIR}/${place}/${name})
        if(name MATCHES "\\.abc$")
            brix_render_score(${source} ${output})
        else()
            add_custom_command(OUTPUT ${output} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${output} DEPENDS ${source})
        endif()
        list(APPEND outputs ${output})
    endforeach()
    add_custom_target(stage-${place} ALL DEPENDS ${outputs})
    add_dependencies(play stage-${place})
endfunction()
