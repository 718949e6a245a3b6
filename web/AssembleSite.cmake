# Assembles the site (cmake -P): the game's script, WebAssembly and content pack and the page's own
# script and style under names that carry a hash of their content, so that a browser holding an
# older release in its cache never mixes it with this one; index.html names them and the pack's size.
#   -DBIN=build-web/bin -DSITE=build-web/site -DPAGE=web -DEMBLEM=<the emblem's png>
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE})

function(publish source stem extension variable)
  file(SHA256 ${source} hash)
  string(SUBSTRING ${hash} 0 12 hash)
  set(name ${stem}-${hash}.${extension})
  configure_file(${source} ${SITE}/${name} COPYONLY)
  set(${variable} ${name} PARENT_SCOPE)
endfunction()

publish(${BIN}/keshvale.js keshvale js GAME_JS)
publish(${BIN}/keshvale.wasm keshvale wasm GAME_WASM)
publish(${BIN}/keshvale.data keshvale data GAME_PACK)
publish(${PAGE}/page.js page js PAGE_JS)
publish(${PAGE}/page.css page css PAGE_CSS)
publish(${EMBLEM} emblem png EMBLEM)

file(SIZE ${BIN}/keshvale.data PACK_BYTES)
math(EXPR tenths "(${PACK_BYTES} * 10 + 524288) / 1048576")
math(EXPR whole "${tenths} / 10")
math(EXPR fraction "${tenths} % 10")
set(PACK_MB ${whole}.${fraction})
configure_file(${PAGE}/index.html ${SITE}/index.html @ONLY)
