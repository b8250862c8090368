#ifndef Prs3d_PointAspect_HeaderFile
#define Prs3d_PointAspect_HeaderFile

#include <Graphic3d_AspectMarker3d.hxx>
#include <Prs3d_BasicAspect.hxx>

//! Aspect of points: marker type, colour and scale, or a user marker.
class Prs3d_PointAspect : public Prs3d_BasicAspect
{
  QRV_DEFINE_RTTI(Prs3d_PointAspect, Prs3d_BasicAspect)
public:
  //! A non-positive scale raises Standard_OutOfRange "Bad value for MarkerScale".
  Prs3d_PointAspect(Aspect_TypeOfMarker theType, const Quantity_Color& theColor, Standard_Real theScale)
  : myAspect(new Graphic3d_AspectMarker3d(theType, theColor, theScale)) {}

  //! A user marker from a bitmap of one bit per pixel.
  Prs3d_PointAspect(const Quantity_Color& theColor, Standard_Integer theWidth, Standard_Integer theHeight,
                    const quorvane::handle<TColStd_HArray1OfByte>& theTexture)
  : myAspect(new Graphic3d_AspectMarker3d(theColor, theWidth, theHeight, theTexture)) {}

  explicit Prs3d_PointAspect(const quorvane::handle<Graphic3d_AspectMarker3d>& theAspect) : myAspect(theAspect) {}

  void SetColor(const Quantity_Color& theColor) { myAspect->SetColor(theColor); }
  void SetTypeOfMarker(Aspect_TypeOfMarker theType) { myAspect->SetType(theType); }
  void SetScale(Standard_Real theScale) { myAspect->SetScale(theScale); }

  const quorvane::handle<Graphic3d_AspectMarker3d>& Aspect() const { return myAspect; }
  void SetAspect(const quorvane::handle<Graphic3d_AspectMarker3d>& theAspect) { myAspect = theAspect; }

  void GetTextureSize(Standard_Integer& theWidth, Standard_Integer& theHeight) const { myAspect->GetTextureSize(theWidth, theHeight); }
  const quorvane::handle<Graphic3d_MarkerImage>& GetTexture() const { return myAspect->GetMarkerImage(); }

protected:
  quorvane::handle<Graphic3d_AspectMarker3d> myAspect;
};

#endif
