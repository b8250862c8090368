#ifndef Graphic3d_CubeMapPacked_HeaderFile
#define Graphic3d_CubeMapPacked_HeaderFile

#include <Graphic3d_CubeMap.hxx>
#include <Graphic3d_CubeMapOrder.hxx>

//! A cube map whose six sides are square tiles of one image: a row of six
//! (6:1), a column of six (1:6), or a grid of 3 x 2 or 2 x 3. The order
//! tells which tile holds which side.
class Graphic3d_CubeMapPacked : public Graphic3d_CubeMap
{
public:
  //! The packed picture file theFileName.
  Graphic3d_CubeMapPacked(const TCollection_AsciiString& theFileName,
                          const Graphic3d_CubeMapOrder& theOrder = Graphic3d_CubeMapOrder::Default());

  //! The packed image theImage (shared, not copied).
  Graphic3d_CubeMapPacked(const quorvane::handle<Image_PixMap>& theImage,
                          const Graphic3d_CubeMapOrder& theOrder = Graphic3d_CubeMapOrder::Default());

  const Graphic3d_CubeMapOrder& Order() const { return myOrder; }

  //! A valid order and an available image.
  bool IsDone() const override { return myOrder.IsValid() && Graphic3d_CubeMap::IsDone(); }

  //! A copy of the tile of the current side, top-down. Null, with a message
  //! for a bad image, when the order is invalid, the image cannot be read
  //! or its shape is none of the packed layouts. The packed image read from
  //! a file is kept until the last side has been taken.
  quorvane::handle<Image_PixMap> Value() override;

  QRV_DEFINE_RTTI(Graphic3d_CubeMapPacked, Graphic3d_CubeMap)

private:
  //! The packed image, reading the file when needed; null on failure.
  quorvane::handle<Image_PixMap> packedImage();

private:
  Graphic3d_CubeMapOrder myOrder;
  quorvane::handle<Image_PixMap> myLoaded;
};

#endif
