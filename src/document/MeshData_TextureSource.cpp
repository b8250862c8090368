#include <MeshData_TextureSource.h>

#include <MeshData_AlienPixMapQt.h>

#include <Image_AlienPixMap.hxx>
#include <Message.hxx>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <climits>

namespace
{
  //! Formats the kernel decodes itself; Qt's image plug-ins decode the others.
  bool isKernelFormat(const TCollection_AsciiString& theFormat)
  {
    return theFormat == "png" || theFormat == "jpg" || theFormat == "bmp";
  }

  //! The picture in theData, null when no plug-in reads it or when it is
  //! larger than the kernel's decoders would accept. theSuffix, the file's
  //! extension, names the format for those that cannot be told from their
  //! content (TGA has no signature).
  QImage decodeWithQt(QByteArray& theData, const QString& theSuffix)
  {
    if (theData.isEmpty())
      return QImage();
    QBuffer aBuffer(&theData);
    aBuffer.open(QIODevice::ReadOnly);
    QImageReader aReader(&aBuffer, theSuffix.toLower().toLatin1());
    const QSize aSize = aReader.size();
    if (aSize.isValid() && Standard_Size(aSize.width()) * Standard_Size(aSize.height()) > Image_AlienPixMap::MaxPixelCount())
      return QImage();
    return aReader.read();
  }
}

bool MeshData_TextureSource::IsQtPictureFile(const TCollection_AsciiString& thePath)
{
  const QString aPath = QString::fromUtf8(thePath.ToCString());
  QImageReader aReader(aPath, QFileInfo(aPath).suffix().toLower().toLatin1());
  return aReader.canRead();
}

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
  if (isKernelFormat(ProbeImageFileFormat()))
    return Image_Texture::loadImageBuffer(theData, theId);
  return loadThroughQt();
}

quorvane::handle<Image_PixMap> MeshData_TextureSource::loadImageOffset(const TCollection_AsciiString& thePath,
                                                                       int64_t theOffset, int64_t theLength) const
{
  if (isKernelFormat(ProbeImageFileFormat()))
    return Image_Texture::loadImageOffset(thePath, theOffset, theLength);
  return loadThroughQt();
}

quorvane::handle<Image_PixMap> MeshData_TextureSource::loadImageFile(const TCollection_AsciiString& thePath) const
{
  if (isKernelFormat(ProbeImageFileFormat()))
    return Image_Texture::loadImageFile(thePath);
  return loadThroughQt();
}

quorvane::handle<Image_PixMap> MeshData_TextureSource::loadThroughQt() const
{
  QByteArray aData;
  if (!myBuffer.IsNull())
  {
    if (myBuffer->Size() <= Standard_Size(INT_MAX))
      aData = QByteArray::fromRawData(reinterpret_cast<const char*>(myBuffer->Data()), int(myBuffer->Size()));
  }
  else
  {
    QFile aFile(QString::fromUtf8(myImagePath.ToCString()));
    if (!aFile.open(QIODevice::ReadOnly))
    {
      Message::DefaultMessenger()->Send(TCollection_AsciiString("Error: unable to open image file '") + myImagePath + "'",
                                        Message_Fail);
      return quorvane::handle<Image_PixMap>();
    }
    int64_t aLength = myOffset < 0 ? aFile.size() : myLength;
    if (myOffset > 0 && !aFile.seek(myOffset))
      aLength = -1;
    if (aLength > 0 && aLength <= int64_t(INT_MAX))
      aData = aFile.read(aLength);
  }
  quorvane::handle<MeshData_AlienPixMapQt> anImage = new MeshData_AlienPixMapQt();
  if (!anImage->Adopt(decodeWithQt(aData, QFileInfo(QString::fromUtf8(myImagePath.ToCString())).suffix())))
  {
    const TCollection_AsciiString& aName = myImagePath.IsEmpty() ? myTextureId : myImagePath;
    Message::DefaultMessenger()->Send(TCollection_AsciiString("Error: unable to load image '") + aName
                                        + "': unsupported image format",
                                      Message_Fail);
    return quorvane::handle<Image_PixMap>();
  }
  return anImage;
}
