#include <MeshData_TextureSource.h>

MeshData_TextureSource::MeshData_TextureSource(const Image_Texture& theSource)
: Image_Texture(theSource.FilePath())
{
  myTextureId = theSource.TextureId();
  myImagePath = theSource.FilePath();
  myBuffer = theSource.DataBuffer();
  myOffset = theSource.FileOffset();
  myLength = theSource.FileLength();
}

quorvane::handle<Image_PixMap> MeshData_TextureSource::loadImageBuffer(const quorvane::handle<NCollection_Buffer>& theData,
                                                                       const TCollection_AsciiString& theId) const
{
  return Image_Texture::loadImageBuffer(theData, theId);
}

quorvane::handle<Image_PixMap> MeshData_TextureSource::loadImageOffset(const TCollection_AsciiString& thePath,
                                                                       int64_t theOffset, int64_t theLength) const
{
  return Image_Texture::loadImageOffset(thePath, theOffset, theLength);
}

quorvane::handle<Image_PixMap> MeshData_TextureSource::loadImageFile(const TCollection_AsciiString& thePath) const
{
  return Image_Texture::loadImageFile(thePath);
}
