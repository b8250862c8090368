#ifndef TColStd_ListOfTransient_HeaderFile
#define TColStd_ListOfTransient_HeaderFile

#include <NCollection_List.hxx>
#include <Standard_Transient.hxx>

//! List of Transient items.
typedef NCollection_List<quorvane::handle<Standard_Transient>> TColStd_ListOfTransient;

#endif
