#ifndef TDF_AttributeIndexedMap_HeaderFile
#define TDF_AttributeIndexedMap_HeaderFile

#include <NCollection_IndexedMap.hxx>
#include <TDF_Attribute.hxx>

//! Set of attributes kept in insertion order.
typedef NCollection_IndexedMap<quorvane::handle<TDF_Attribute>> TDF_AttributeIndexedMap;

#endif
