#ifndef TDF_AttributeMap_HeaderFile
#define TDF_AttributeMap_HeaderFile

#include <NCollection_Map.hxx>
#include <TDF_Attribute.hxx>

//! Set of attributes (by identity).
typedef NCollection_Map<quorvane::handle<TDF_Attribute>> TDF_AttributeMap;

#endif
