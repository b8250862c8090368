#ifndef Graphic3d_MarkerImage_HeaderFile
#define Graphic3d_MarkerImage_HeaderFile

#include <Image_PixMap.hxx>
#include <TCollection_AsciiString.hxx>
#include <TColStd_HArray1OfByte.hxx>

//! The picture of a user-defined point marker: an image, or a bitmap of one
//! bit per pixel (rows from the top, each padded to whole bytes, most
//! significant bit first) that the driver draws in the marker colour.
class Graphic3d_MarkerImage : public Standard_Transient
{
  QRV_DEFINE_RTTI(Graphic3d_MarkerImage, Standard_Transient)
public:
  explicit Graphic3d_MarkerImage(const quorvane::handle<Image_PixMap>& theImage);

  //! A bitmap of theWidth x theHeight pixels; a bitmap too short for that size is ignored.
  Graphic3d_MarkerImage(const quorvane::handle<TColStd_HArray1OfByte>& theBitMap,
                        Standard_Integer theWidth, Standard_Integer theHeight);

  //! The image: the given one, or the bitmap expanded to an alpha image (null when empty).
  const quorvane::handle<Image_PixMap>& GetImage();

  //! The bitmap: the given one, or the image thresholded on alpha (or gray) at theAlphaValue.
  quorvane::handle<TColStd_HArray1OfByte> GetBitMapArray(Standard_Real theAlphaValue = 0.5) const;

  //! Size in pixels.
  void GetTextureSize(Standard_Integer& theWidth, Standard_Integer& theHeight) const
  {
    theWidth = myWidth;
    theHeight = myHeight;
  }

  //! Identifier of the picture for texture sharing in the driver.
  const TCollection_AsciiString& GetImageId() const { return myImageId; }

private:
  TCollection_AsciiString myImageId;
  quorvane::handle<TColStd_HArray1OfByte> myBitMap;
  quorvane::handle<Image_PixMap> myImage;
  Standard_Integer myWidth;
  Standard_Integer myHeight;
};

#endif
