#ifndef TDF_AttributeSequence_HeaderFile
#define TDF_AttributeSequence_HeaderFile

#include <NCollection_Sequence.hxx>
#include <TDF_Attribute.hxx>

//! Sequence of attributes.
typedef NCollection_Sequence<quorvane::handle<TDF_Attribute>> TDF_AttributeSequence;

#endif
