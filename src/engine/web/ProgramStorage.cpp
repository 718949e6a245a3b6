// The browser keeps the program folder in IndexedDB (the page mounts it as IDBFS and loads it
// before the game starts); each write is copied there at once, so scores survive a reload.
#include "engine/ProgramStorage.h"

#include <emscripten.h>

void ProgramFilesWritten() {
  // One copy at a time: a write during a copy asks for one more when it ends.
  EM_ASM({
    const save = function() {
      Module.keshSaving = true;
      Module.keshSaveAgain = false;
      FS.syncfs(false, function(error) {
        Module.keshSaving = false;
        Module.keshSaves = (Module.keshSaves || 0) + 1;
        if (error) console.error('Keshvale: saving the program folder failed', error);
        if (Module.keshSaveAgain) save();
      });
    };
    if (Module.keshSaving) Module.keshSaveAgain = true;
    else save();
  });
}
