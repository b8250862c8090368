#ifndef BRepLib_HeaderFile
#define BRepLib_HeaderFile

#include <Standard_TypeDef.hxx>

//! Settings of the B-Rep construction tools.
class BRepLib
{
public:
  //! Sets the edge-building precision of the calling thread: the least
  //! tolerance of the vertices that makers create, and the distance within
  //! which a point given to a maker counts as on a curve or as the same as
  //! another point. Kept per thread, so a setting made by one import never
  //! changes what another thread builds; it stays until set again. Values
  //! that are not finite and positive are ignored.
  static void Precision(const Standard_Real theP);
  //! The edge-building precision of the calling thread; Precision::Confusion()
  //! (1e-7) until set.
  static Standard_Real Precision();
};

#endif
