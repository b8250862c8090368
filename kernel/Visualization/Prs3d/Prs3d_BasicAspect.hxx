#ifndef Prs3d_BasicAspect_HeaderFile
#define Prs3d_BasicAspect_HeaderFile

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

//! Base of the drawing aspects kept by a drawer.
class Prs3d_BasicAspect : public Standard_Transient
{
  QRV_DEFINE_RTTI(Prs3d_BasicAspect, Standard_Transient)
};

#endif
