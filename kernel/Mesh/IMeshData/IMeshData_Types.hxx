#ifndef IMeshData_Types_HeaderFile
#define IMeshData_Types_HeaderFile

#include <NCollection_Map.hxx>
#include <NCollection_Vector.hxx>
#include <Standard_TypeDef.hxx>

//! Container types shared by the meshing algorithms.
namespace IMeshData
{
  typedef NCollection_Map<Standard_Integer>     MapOfInteger;
  typedef MapOfInteger::Iterator                IteratorOfMapOfInteger;
  typedef NCollection_Vector<Standard_Integer>  VectorOfInteger;
}

#endif
