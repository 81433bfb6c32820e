# The browser build's settings (included by the top-level CMakeLists.txt under Emscripten).
# tools/web.sh configures it with the wasm libraries' prefix and PELLIX_WEB_ASSETS, the folder of
# the page's generated assets (settings, sound, font subset).
set(PELLIX_WEB_ASSETS "" CACHE PATH "the page's generated assets (tools/web.sh makes them)")
set(PELLIX_WEB_SITE "${CMAKE_BINARY_DIR}/site" CACHE PATH "where the page is put together")
set(PELLIX_TESTS OFF CACHE BOOL "" FORCE)
set(PELLIX_BENCH OFF CACHE BOOL "" FORCE)

# SDL_image reads PNG with its built-in decoder here, yet its package file still asks for libpng.
add_library(PNG::PNG INTERFACE IMPORTED)

# The wasm libraries are static ones, named so by their package files; the game links the plain names.
find_package(SDL2 REQUIRED)
foreach(lib SDL2_ttf SDL2_mixer SDL2_image)
  find_package(${lib} REQUIRED)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} ALIAS ${lib}::${lib}-static)
  endif()
endforeach()

# The one-header Ogg Vorbis decoder the engine compiles (tools/web.sh copies it into the prefix).
find_path(PELLIX_STB_INCLUDE_DIR stb/stb_vorbis.h REQUIRED)
include_directories(SYSTEM ${PELLIX_STB_INCLUDE_DIR})

# The game's routines and contact handlers catch what a behaviour throws: with the browser's own
# wasm exceptions, not the JavaScript-based ones, whose call wrappers cost about a fifth of a frame
# and 7 % of the wasm. (-Os would save another 10 % of it, gzipped 6 %, at half as much frame time
# more: the game keeps -O3.)
# The toolchain's compiler also warns at every coroutine that its library's coroutine header is the
# experimental one; it has no other (engine/routine/CoroutineSupport.h).
add_compile_options(-fwasm-exceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions)

# The page's own files, put beside the game.
set(PELLIX_PAGE_FILES index.html pellix-screen.js pellix-storage.js pellix-owner.js pellix-page.js host-example.js
    manifest.webmanifest)
list(TRANSFORM PELLIX_PAGE_FILES PREPEND ${CMAKE_SOURCE_DIR}/web/)

function(pellix_web_page target)
  if(NOT PELLIX_WEB_ASSETS)
    message(FATAL_ERROR "PELLIX_WEB_ASSETS is not set: build the page with tools/web.sh")
  endif()
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PELLIX_WEB_SITE} SUFFIX ".js")
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sTOTAL_STACK=1048576
    -sFORCE_FILESYSTEM=1 -lidbfs.js -sFETCH=1
    --js-library ${CMAKE_SOURCE_DIR}/web/pellix-library.js "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=['pellix_keep_runtime']"
    # htons and ntohs: the toolchain's socket emulation, linked in by its C library, needs them kept.
    "-sEXPORTED_FUNCTIONS=['_main','_pellix_send','_pellix_dump','_pellix_back','_pellix_viewport','_pellix_aim','_pellix_quit','_pellix_stop','_malloc','_free','_htons','_ntohs']"
    "-sEXPORTED_RUNTIME_METHODS=['UTF8ToString','stringToUTF8','lengthBytesUTF8','FS','IDBFS','addRunDependency','removeRunDependency']"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
    "SHELL:--preload-file ${PELLIX_WEB_ASSETS}@/assets-built")
  # A change to the page's own files links again, which copies them below.
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PELLIX_WEB_ASSETS}/settings.json
               ${CMAKE_SOURCE_DIR}/web/pellix-library.js ${PELLIX_PAGE_FILES})
  # The page itself, the host example, and the documents the game fetches or opens beside it.
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy ${PELLIX_PAGE_FILES} ${PELLIX_WEB_SITE}/
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets/remote ${PELLIX_WEB_SITE}/remote
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets/docs ${PELLIX_WEB_SITE}/docs
    VERBATIM)
endfunction()
