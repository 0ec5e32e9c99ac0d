# The browser build (emscripten; scripts/web.sh drives it). Included before the libraries are looked
# up: the header-only ones come from Debian's /usr/include, but only their own folders are exposed,
# never the host's C library; the SDL family comes from NW_WEB_SDL_PREFIX, built by scripts/web.sh.
set(NW_WEB_SDL_PREFIX "" CACHE PATH "Where scripts/web.sh installed the SDL family built with emscripten")
if(NOT NW_WEB_SDL_PREFIX)
  message(FATAL_ERROR "the browser build needs -DNW_WEB_SDL_PREFIX (scripts/web.sh sets it)")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${NW_WEB_SDL_PREFIX})
list(APPEND CMAKE_PREFIX_PATH ${NW_WEB_SDL_PREFIX})

# The standard headers emscripten's libc++ lacks (see web/include/).
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/web/include)
# The game relies on exceptions (save files, settings); emcc drops them without this.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# The C library's socket calls (the network check) need these two, which emcc leaves out by itself.
add_link_options("-sEXPORTED_FUNCTIONS=[_main,_htons,_ntohs]")

set(nw_host_headers ${CMAKE_BINARY_DIR}/host-headers)
function(nw_host_library target folder)
  file(MAKE_DIRECTORY ${nw_host_headers})
  if(NOT EXISTS ${nw_host_headers}/${folder})
    file(CREATE_LINK /usr/include/${folder} ${nw_host_headers}/${folder} SYMBOLIC)
  endif()
  add_library(${target} INTERFACE IMPORTED)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${nw_host_headers})
endfunction()
nw_host_library(glm::glm glm)
nw_host_library(CLI11::CLI11 CLI)
nw_host_library(nlohmann_json::nlohmann_json nlohmann)

# emscripten's own GLES 3 headers, drawn by WebGL 2.
add_library(PkgConfig::GLES INTERFACE IMPORTED)

# The libraries by path: named with -l, emcc would swap in its own ports of them.
function(nw_web_sdl target file)
  add_library(${target} STATIC IMPORTED)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION ${NW_WEB_SDL_PREFIX}/lib/${file}
                                             INTERFACE_INCLUDE_DIRECTORIES ${NW_WEB_SDL_PREFIX}/include/SDL2)
endfunction()
nw_web_sdl(SDL2::SDL2 libSDL2.a)
nw_web_sdl(nw_web_freetype libfreetype.a)
nw_web_sdl(SDL2_mixer::SDL2_mixer libSDL2_mixer.a)
nw_web_sdl(SDL2_ttf::SDL2_ttf libSDL2_ttf.a)
nw_web_sdl(SDL2_image::SDL2_image libSDL2_image.a)
set_property(TARGET SDL2_ttf::SDL2_ttf APPEND PROPERTY INTERFACE_LINK_LIBRARIES nw_web_freetype)
foreach(lib SDL2_mixer SDL2_ttf SDL2_image)
  set_property(TARGET ${lib}::${lib} APPEND PROPERTY INTERFACE_LINK_LIBRARIES SDL2::SDL2)
endforeach()

# The page: the game, its shell page and its data (the font), with the saves in IndexedDB.
function(nw_web_page target)
  set(shell ${CMAKE_SOURCE_DIR}/web/shell.html)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME index SUFFIX .html)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${shell} ${CMAKE_SOURCE_DIR}/web/page.js)
  target_link_options(${target} PRIVATE
    --shell-file ${shell} --pre-js ${CMAKE_SOURCE_DIR}/web/page.js
    --preload-file ${NW_FONT}@/data/DejaVuSans.ttf
    -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sEXIT_RUNTIME=0
    -sMINIFY_HTML=0  # Debian's emcc cannot run its HTML minifier; the page is a few lines anyway
    # SDL's sound calls these JavaScript helpers; a file, since CMake cannot pass a '$' to emcc intact.
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-functions.txt
    "-sEXPORTED_RUNTIME_METHODS=[UTF8ToString]"  # the page's check reads the game's answers
    -lidbfs.js)
endfunction()

# The scenario runner under node, on the real files: the same game, built without the window device.
function(nw_web_headless_runner)
  add_executable(nightwake_node ${app_src})
  if(NW_ENFORCE_LAYERS)
    target_include_directories(nightwake_node PRIVATE ${app_root})
  endif()
  target_link_libraries(nightwake_node PRIVATE nw_content CLI11::CLI11)
  target_compile_definitions(nightwake_node PRIVATE NW_VERSION="${PROJECT_VERSION}")
  set_target_properties(nightwake_node PROPERTIES SUFFIX .js)
  target_link_options(nightwake_node PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1
                      -sEXIT_RUNTIME=1)
endfunction()
