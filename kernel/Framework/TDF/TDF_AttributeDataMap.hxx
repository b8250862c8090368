#ifndef TDF_AttributeDataMap_HeaderFile
#define TDF_AttributeDataMap_HeaderFile

#include <NCollection_DataMap.hxx>
#include <TDF_Attribute.hxx>

//! Map from attribute to attribute.
typedef NCollection_DataMap<quorvane::handle<TDF_Attribute>, quorvane::handle<TDF_Attribute>> TDF_AttributeDataMap;

#endif
