#ifndef ExportTestContext_HeaderFile
#define ExportTestContext_HeaderFile

// Writers take the view's interactive context; tests export without a view, with a null one.
#include <AIS_InteractiveContext.hxx>

#endif
