#ifndef MeshData_Texture_HeaderFile
#define MeshData_Texture_HeaderFile

#include <MeshData_TextureSource.h>

#include <Graphic3d_Texture2Dmanual.hxx>
#include <Graphic3d_TextureUnit.hxx>
#include <TColStd_HPackedMapOfInteger.hxx>

//! A texture of an imported material, decoded only when the renderer asks
//! for it. The decoded pixels are handed over once and then dropped; only
//! their size and format stay. Channel order is fixed for the graphic
//! driver, and a picture in the wrong row order is flipped by the texture
//! transformation.
class MeshData_Texture : public Graphic3d_Texture2Dmanual
{
public:
  //! Row order of decoded pictures.
  static bool IsTopDownDefault();

  //! A texture of theSource bound to theUnit; units 0 and 1 (base colour,
  //! emissive) carry colours, the others data.
  MeshData_Texture(const Image_Texture& theSource, const Graphic3d_TextureUnit theUnit);

  //! A texture of the picture file thePath.
  explicit MeshData_Texture(const TCollection_AsciiString& thePath);

  //! True when the source names a file or holds a buffer.
  bool IsDone() const override;

  //! The decoded picture: the one held by ProbeImage(), given away, or a
  //! fresh decoding (not held). Null when it cannot be decoded.
  quorvane::handle<Image_PixMap> GetImage() const override;

  //! Decodes the picture once and holds it until GetImage() takes it.
  quorvane::handle<Image_PixMap> ProbeImage();

  const MeshData_TextureSource& Source() const { return mySource; }

  //! Formats the graphic driver accepts; null means all.
  const quorvane::handle<TColStd_HPackedMapOfInteger>& SupportedFormats() const { return mySupportedFormats; }
  void SetSupportedFormats(const quorvane::handle<TColStd_HPackedMapOfInteger>& theFormats) { mySupportedFormats = theFormats; }

  //! Size and format of the last decoded picture (0 before any).
  int Width() const { return myWidth; }
  int Height() const { return myHeight; }
  Image_Format Format() const { return Image_Format(myFormat); }

  QRV_DEFINE_RTTI(MeshData_Texture, Graphic3d_Texture2Dmanual)

private:
  MeshData_TextureSource mySource;
  quorvane::handle<TColStd_HPackedMapOfInteger> mySupportedFormats;
  mutable int myWidth;
  mutable int myHeight;
  mutable int myFormat;
  mutable quorvane::handle<Image_PixMap> myHeldImage; //!< decoded by ProbeImage(), not yet handed over
};

#endif
