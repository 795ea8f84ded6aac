// SDL's audio back end calls these emscripten library functions from inline JavaScript, which the
// linker cannot see; this entry asks for them (named in DEFAULT_LIBRARY_FUNCS_TO_INCLUDE).
mergeInto(LibraryManager.library, {
  orvane_sdl_audio_deps__deps: ["$autoResumeAudioContext", "$dynCall"],
  orvane_sdl_audio_deps: function() {},
});
