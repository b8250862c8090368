#ifndef SanitizerTestTools_HeaderFile
#define SanitizerTestTools_HeaderFile

// GCC announces the address sanitizer with a macro, clang through
// __has_feature; the nested test keeps compilers without it working.
#if defined(__SANITIZE_ADDRESS__)
#define ZELVORA_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZELVORA_ADDRESS_SANITIZER 1
#endif
#endif

namespace SanitizerTestTools
{
#if defined(ZELVORA_ADDRESS_SANITIZER)
  constexpr bool THE_ADDRESS_SANITIZER = true;
#else
  constexpr bool THE_ADDRESS_SANITIZER = false;
#endif
}

#endif
