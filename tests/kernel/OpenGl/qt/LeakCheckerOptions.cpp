// Linked into the tests that load OpenGL drivers (this one draws with two,
// EGL then Qt's GLX; the render baselines load Mesa through Qt and EGL).
// At exit the leak checker walks each thread's dynamically allocated
// thread-local blocks, and for one of them it guesses the block's bounds
// from the bytes before it: they are the allocator's own header, so it
// reads a bogus range and its tracer dies ("Tracer caught signal 11").
// Such a binary leaves thread-local blocks out of the leak roots; what only
// they hold (the loader's blocks themselves, GLib's per-thread data) is
// not a leak of ours. Everything else is checked as in every test.
extern "C" const char* __lsan_default_options()
{
  return "use_tls=0";
}

extern "C" const char* __lsan_default_suppressions()
{
  return "leak:ld-linux-x86-64.so.2\n"
         "leak:libglib-2.0.so\n";
}
