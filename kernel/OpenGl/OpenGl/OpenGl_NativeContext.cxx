#include <OpenGl_NativeContext.pxx>

#define EGL_NO_X11
#define MESA_EGL_NO_X11_HEADERS
#include <epoxy/egl.h>

#include <dlfcn.h>
#include <initializer_list>

namespace
{
  typedef void* (*GlxGetCurrentContext_t)();

  // A GLX context can only be current when the process has loaded GLX
  // itself (the caller's toolkit links it globally), so its entry point is
  // looked up in what is loaded rather than by loading it.
  void* currentGlxContext()
  {
    void* aSymbol = ::dlsym(RTLD_DEFAULT, "glXGetCurrentContext");
    // a toolkit may have loaded GLX privately (a plugin): asked by name, never loaded here
    for (const char* aLib : { "libGLX.so.0", "libGL.so.1" })
    {
      if (aSymbol != nullptr)
        break;
      if (void* aHandle = ::dlopen(aLib, RTLD_LAZY | RTLD_NOLOAD))
      {
        aSymbol = ::dlsym(aHandle, "glXGetCurrentContext");
        ::dlclose(aHandle);
      }
    }
    if (aSymbol == nullptr)
      return nullptr;
    GlxGetCurrentContext_t aFunc = nullptr;
    static_assert(sizeof(aFunc) == sizeof(aSymbol), "function and data pointers of one size");
    __builtin_memcpy(&aFunc, &aSymbol, sizeof(aFunc));
    return aFunc();
  }
}

OpenGl_NativeContext::Handles OpenGl_NativeContext::Current()
{
  Handles aHandles;
  if (epoxy_has_egl())
  {
    EGLContext aCtx = eglGetCurrentContext();
    aHandles.EglContext = aCtx != EGL_NO_CONTEXT ? aCtx : nullptr;
  }
  if (aHandles.EglContext == nullptr)
    aHandles.GlxContext = currentGlxContext();
  return aHandles;
}

bool OpenGl_NativeContext::IsCurrent(const Handles& theHandles)
{
  if (theHandles.IsNull())
    return false;
  const Handles aCurrent = Current();
  return aCurrent.EglContext == theHandles.EglContext && aCurrent.GlxContext == theHandles.GlxContext;
}
