#ifndef ExportTestContext_HeaderFile
#define ExportTestContext_HeaderFile

// Writers take the viewer's context; tests export without a view, with a null one.
#if __has_include(<VelkContext.h>)
  #include <VelkContext.h>
#else
  #include <AIS_InteractiveContext.hxx>
// The same stand-in as the exporter base's until the viewer's context is built.
class VelkContext : public AIS_InteractiveContext
{
};
#endif

#endif
