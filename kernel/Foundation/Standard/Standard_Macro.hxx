#ifndef Standard_Macro_HeaderFile
#define Standard_Macro_HeaderFile

// Build-wide helper macros of the kernel.

#define Standard_EXPORT
#define Standard_OVERRIDE override
#define Standard_NODISCARD [[nodiscard]]
#define Standard_FALLTHROUGH [[fallthrough]];
#define Standard_UNUSED [[maybe_unused]]
#define Standard_DEPRECATED(theMsg) [[deprecated(theMsg)]]

// Placement and plain operator new of kernel classes come from the global
// allocator; the macro exists so that classes can declare it uniformly.
#define DEFINE_STANDARD_ALLOC

#endif
