#ifndef Tavrix_ClippingPlanesParameters_HeaderFile
#define Tavrix_ClippingPlanesParameters_HeaderFile

#include <TCollection_HAsciiString.hxx>
#include <gp_Pln.hxx>

//! One clipping plane a saved view refers to, as the document holds it.
struct Tavrix_ClippingPlanesParameters
{
  gp_Pln Plane;
  quorvane::handle<TCollection_HAsciiString> Name;
  bool Capping = false;
};

#endif
