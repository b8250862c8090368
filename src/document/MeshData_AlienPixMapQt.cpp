#include <MeshData_AlienPixMapQt.h>

#include <climits>
#include <utility>

namespace
{
  Image_Format kernelFormat(const QImage::Format theFormat)
  {
    switch (theFormat)
    {
      case QImage::Format_RGB32:
        return Image_Format_BGR32;
      case QImage::Format_ARGB32:
        return Image_Format_BGRA;
      case QImage::Format_Alpha8:
        return Image_Format_Alpha;
      case QImage::Format_Grayscale8:
        return Image_Format_Gray;
      default:
        return Image_Format_UNKNOWN;
    }
  }

  //! Renames theFrom to theTo after swapping red and blue; true when it matched.
  bool swapOrder(Image_PixMap& theImage, const Image_Format theFrom, const Image_Format theTo)
  {
    if (theImage.Format() != theFrom)
      return false;
    Image_PixMap::SwapRgbaBgra(theImage);
    theImage.SetFormat(theTo);
    return true;
  }
}

void MeshData_AlienPixMapQt::ToRGB(Image_PixMap& theImage)
{
  swapOrder(theImage, Image_Format_BGR32, Image_Format_RGB32) || swapOrder(theImage, Image_Format_BGRA, Image_Format_RGBA)
    || swapOrder(theImage, Image_Format_BGR, Image_Format_RGB) || swapOrder(theImage, Image_Format_BGRF, Image_Format_RGBF)
    || swapOrder(theImage, Image_Format_BGRAF, Image_Format_RGBAF);
}

void MeshData_AlienPixMapQt::ToBGR(Image_PixMap& theImage)
{
  swapOrder(theImage, Image_Format_RGB32, Image_Format_BGR32) || swapOrder(theImage, Image_Format_RGBA, Image_Format_BGRA)
    || swapOrder(theImage, Image_Format_RGB, Image_Format_BGR) || swapOrder(theImage, Image_Format_RGBF, Image_Format_BGRF)
    || swapOrder(theImage, Image_Format_RGBAF, Image_Format_BGRAF);
}

bool MeshData_AlienPixMapQt::FlipY(Image_PixMap& theImage)
{
  if (theImage.IsEmpty() || theImage.SizeX() == 0 || theImage.SizeY() == 0)
    return false;
  return Image_PixMap::FlipY(theImage);
}

MeshData_AlienPixMapQt::MeshData_AlienPixMapQt() {}

MeshData_AlienPixMapQt::~MeshData_AlienPixMapQt() {}

void MeshData_AlienPixMapQt::Clear()
{
  Image_PixMap::Clear();
  myQImage = QImage();
}

bool MeshData_AlienPixMapQt::wrap(QImage& theImage, const Image_Format theFormat)
{
  const Image_Format aFormat = theFormat != Image_Format_UNKNOWN ? theFormat : kernelFormat(theImage.format());
  if (aFormat == Image_Format_UNKNOWN)
    return false;
  SetTopDown(true);
  // The image is not shared here, so bits() gives its own memory without
  // a copy; moving it into myQImage afterwards keeps that memory.
  if (!InitWrapper(aFormat, theImage.bits(), Standard_Size(theImage.width()), Standard_Size(theImage.height()),
                   Standard_Size(theImage.bytesPerLine())))
    return false;
  myQImage = std::move(theImage);
  return true;
}

bool MeshData_AlienPixMapQt::InitTrash(const Image_Format theFormat, const Standard_Size theSizeX,
                                       const Standard_Size theSizeY, const Standard_Size)
{
  Clear();
  if (theFormat != Image_Format_RGB32 && theFormat != Image_Format_BGR32 && theFormat != Image_Format_RGBA
      && theFormat != Image_Format_BGRA)
    return false;
  if (theSizeX > Standard_Size(INT_MAX) || theSizeY > Standard_Size(INT_MAX))
    return false;

  // Qt's 32-bit layout in memory is blue, green, red, alpha.
  QImage anImage(int(theSizeX), int(theSizeY), QImage::Format_RGB32);
  return !anImage.isNull() && wrap(anImage, Image_Format_BGRA);
}

bool MeshData_AlienPixMapQt::Load(const unsigned char* theData, const Standard_Size theSize,
                                  const TCollection_AsciiString& thePath)
{
  Clear();
  QImage anImage;
  if (theData == nullptr)
  {
    if (!anImage.load(QString::fromUtf8(thePath.ToCString())))
      return false;
  }
  else if (theSize < 1 || theSize > Standard_Size(INT_MAX) || !anImage.loadFromData(theData, int(theSize)))
  {
    return false;
  }
  return wrap(anImage, Image_Format_UNKNOWN);
}

bool MeshData_AlienPixMapQt::LoadQtResource(const QString& thePath)
{
  Clear();
  QString aPath = thePath;
  aPath.replace("qrc:///", ":/");
  QImage anImage(aPath);
  return !anImage.isNull() && wrap(anImage, Image_Format_UNKNOWN);
}

bool MeshData_AlienPixMapQt::Adopt(QImage theImage)
{
  Clear();
  if (theImage.isNull())
    return false;
  if (kernelFormat(theImage.format()) == Image_Format_UNKNOWN)
    theImage = theImage.convertToFormat(theImage.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  return wrap(theImage, Image_Format_UNKNOWN);
}
