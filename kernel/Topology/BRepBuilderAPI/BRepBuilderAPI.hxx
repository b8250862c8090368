#ifndef BRepBuilderAPI_HeaderFile
#define BRepBuilderAPI_HeaderFile

#include <Standard_TypeDef.hxx>

//! Settings of the B-Rep builders.
class BRepBuilderAPI
{
public:
  //! Sets the edge-building precision of the calling thread (BRepLib::Precision).
  static void Precision(const Standard_Real theP);
  //! The edge-building precision of the calling thread.
  static Standard_Real Precision();
};

#endif
