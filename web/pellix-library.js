// Pieces of the toolchain's JavaScript runtime that SDL's audio calls from its own JavaScript,
// where the linker cannot see them: kept in the page through this function's dependencies.
mergeInto(LibraryManager.library, {
  pellix_keep_runtime__deps: ['$autoResumeAudioContext', '$dynCall'],
  pellix_keep_runtime: function () {},
});
