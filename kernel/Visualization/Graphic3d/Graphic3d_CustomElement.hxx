#ifndef Graphic3d_CustomElement_HeaderFile
#define Graphic3d_CustomElement_HeaderFile

#include <Graphic3d_BndBox3d.hxx>
#include <Standard_Transient.hxx>

//! An element of a group drawn by code of its own rather than from arrays:
//! the driver recognises its own subclasses of it and calls their drawing
//! operation with its context. The group only keeps it in order and asks
//! for its bounds.
class Graphic3d_CustomElement : public Standard_Transient
{
  QRV_DEFINE_RTTI(Graphic3d_CustomElement, Standard_Transient)
public:
  //! Bounds of what the element draws, in the structure's coordinates; an
  //! invalid box (the default) adds nothing to the group's bounds.
  virtual Graphic3d_BndBox3d BoundingBox() const { return Graphic3d_BndBox3d(); }

  //! Releases what the element holds in the driver (textures, buffers).
  virtual void Release() {}
};

#endif
