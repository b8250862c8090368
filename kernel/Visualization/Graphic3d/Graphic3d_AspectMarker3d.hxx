#ifndef Graphic3d_AspectMarker3d_HeaderFile
#define Graphic3d_AspectMarker3d_HeaderFile

#include <Graphic3d_Aspects.hxx>

//! Aspects of point markers: type, colour, scale and the image of user markers.
class Graphic3d_AspectMarker3d : public Graphic3d_Aspects
{
  QRV_DEFINE_RTTI(Graphic3d_AspectMarker3d, Graphic3d_Aspects)
public:
  //! Yellow cross of scale 1.
  Graphic3d_AspectMarker3d()
  {
    myShadingModel = Graphic3d_TOSM_UNLIT;
    myInteriorColor.SetRGB(Quantity_NOC_YELLOW);
    myMarkerType = Aspect_TOM_X;
  }

  //! A non-positive scale raises Standard_OutOfRange "Bad value for MarkerScale".
  Graphic3d_AspectMarker3d(Aspect_TypeOfMarker theType, const Quantity_Color& theColor, Standard_Real theScale)
  {
    myShadingModel = Graphic3d_TOSM_UNLIT;
    myInteriorColor.SetRGB(theColor);
    myMarkerType = theType;
    SetMarkerScale(Standard_ShortReal(theScale));
  }

  //! A user marker from a bitmap of one bit per pixel.
  Graphic3d_AspectMarker3d(const Quantity_Color& theColor, Standard_Integer theWidth, Standard_Integer theHeight,
                           const quorvane::handle<TColStd_HArray1OfByte>& theTextureBitmap)
  {
    myShadingModel = Graphic3d_TOSM_UNLIT;
    myInteriorColor.SetRGB(theColor);
    myMarkerType = Aspect_TOM_USERDEFINED;
    myMarkerImage = new Graphic3d_MarkerImage(theTextureBitmap, theWidth, theHeight);
  }

  //! A user marker from an image.
  explicit Graphic3d_AspectMarker3d(const quorvane::handle<Image_PixMap>& theTextureImage)
  {
    myShadingModel = Graphic3d_TOSM_UNLIT;
    myInteriorColor.SetRGB(Quantity_NOC_YELLOW);
    myMarkerType = Aspect_TOM_USERDEFINED;
    myMarkerImage = new Graphic3d_MarkerImage(theTextureImage);
  }

  Aspect_TypeOfMarker Type() const { return myMarkerType; }
  void SetType(Aspect_TypeOfMarker theType) { myMarkerType = theType; }

  Standard_ShortReal Scale() const { return myMarkerScale; }
  void SetScale(Standard_ShortReal theScale) { SetMarkerScale(theScale); }
  void SetScale(Standard_Real theScale) { SetMarkerScale(Standard_ShortReal(theScale)); }

  //! Size in pixels of the marker image (0 x 0 without one).
  void GetTextureSize(Standard_Integer& theWidth, Standard_Integer& theHeight) const
  {
    theWidth = theHeight = 0;
    if (!myMarkerImage.IsNull())
      myMarkerImage->GetTextureSize(theWidth, theHeight);
  }

  const quorvane::handle<Graphic3d_MarkerImage>& GetMarkerImage() const { return myMarkerImage; }

  void SetBitMap(Standard_Integer theWidth, Standard_Integer theHeight,
                 const quorvane::handle<TColStd_HArray1OfByte>& theTexture)
  {
    myMarkerImage = new Graphic3d_MarkerImage(theTexture, theWidth, theHeight);
  }
};

#endif
