#ifndef MeshData_TextureSource_HeaderFile
#define MeshData_TextureSource_HeaderFile

#include <Image_Texture.hxx>

//! Where a mesh texture comes from: a file, a byte range of a file or a
//! buffer. PNG, JPEG and BMP pictures are decoded by the kernel's loaders,
//! every other format (TGA, TIFF, WebP, GIF ...) by Qt's image plug-ins.
class MeshData_TextureSource : public Image_Texture
{
public:
  //! A copy of theSource's id, path, buffer, offset and length.
  explicit MeshData_TextureSource(const Image_Texture& theSource);

  //! Whether one of Qt's image plug-ins reads the file thePath as a
  //! picture (its extension naming the format where the content cannot).
  static bool IsQtPictureFile(const TCollection_AsciiString& thePath);

  QRV_DEFINE_RTTI(MeshData_TextureSource, Image_Texture)

protected:
  quorvane::handle<Image_PixMap> loadImageBuffer(const quorvane::handle<NCollection_Buffer>& theData,
                                                 const TCollection_AsciiString& theId) const override;
  quorvane::handle<Image_PixMap> loadImageOffset(const TCollection_AsciiString& thePath, int64_t theOffset,
                                                 int64_t theLength) const override;
  quorvane::handle<Image_PixMap> loadImageFile(const TCollection_AsciiString& thePath) const override;

private:
  //! Decodes the encoded picture through Qt; null, with a message, when no
  //! plug-in reads it.
  quorvane::handle<Image_PixMap> loadThroughQt() const;
};

#endif
