#ifndef TDF_AttributeList_HeaderFile
#define TDF_AttributeList_HeaderFile

#include <NCollection_List.hxx>
#include <TDF_Attribute.hxx>

//! List of attributes.
typedef NCollection_List<quorvane::handle<TDF_Attribute>> TDF_AttributeList;

#endif
