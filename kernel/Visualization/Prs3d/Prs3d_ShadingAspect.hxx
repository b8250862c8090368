#ifndef Prs3d_ShadingAspect_HeaderFile
#define Prs3d_ShadingAspect_HeaderFile

#include <Aspect_TypeOfFacingModel.hxx>
#include <Graphic3d_AspectFillArea3d.hxx>
#include <Prs3d_BasicAspect.hxx>

//! Aspect of shaded faces: colours, materials and transparency of the front
//! and back faces, held in a fill-area aspect. Setting one side only makes
//! the aspect distinguish the two sides.
class Prs3d_ShadingAspect : public Prs3d_BasicAspect
{
  QRV_DEFINE_RTTI(Prs3d_ShadingAspect, Prs3d_BasicAspect)
public:
  //! Solid faces of the brass material, coloured by its ambient colour.
  Prs3d_ShadingAspect();
  explicit Prs3d_ShadingAspect(const quorvane::handle<Graphic3d_AspectFillArea3d>& theAspect) : myAspect(theAspect) {}

  //! Sets the colour of the material and of the interior of the sides.
  void SetColor(const Quantity_Color& theColor, Aspect_TypeOfFacingModel theModel = Aspect_TOFM_BOTH_SIDE);
  //! The colour of a side: the material's colour for a physical material, the interior colour otherwise.
  const Quantity_Color& Color(Aspect_TypeOfFacingModel theModel = Aspect_TOFM_FRONT_SIDE) const;

  void SetMaterial(const Graphic3d_MaterialAspect& theMaterial, Aspect_TypeOfFacingModel theModel = Aspect_TOFM_BOTH_SIDE);
  const Graphic3d_MaterialAspect& Material(Aspect_TypeOfFacingModel theModel = Aspect_TOFM_FRONT_SIDE) const;

  //! Sets the transparency of the material and the alpha of the interior colour of the sides.
  void SetTransparency(Standard_Real theValue, Aspect_TypeOfFacingModel theModel = Aspect_TOFM_BOTH_SIDE);
  Standard_Real Transparency(Aspect_TypeOfFacingModel theModel = Aspect_TOFM_FRONT_SIDE) const;

  const quorvane::handle<Graphic3d_AspectFillArea3d>& Aspect() const { return myAspect; }
  void SetAspect(const quorvane::handle<Graphic3d_AspectFillArea3d>& theAspect) { myAspect = theAspect; }

protected:
  quorvane::handle<Graphic3d_AspectFillArea3d> myAspect;
};

#endif
