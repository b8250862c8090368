#ifndef Standard_HeaderFile
#define Standard_HeaderFile

#include <Standard_Integer.hxx>
#include <Standard_Real.hxx>
#include <Standard_Transient.hxx>

#endif
