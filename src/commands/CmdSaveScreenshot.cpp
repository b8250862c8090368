#include "CmdSaveScreenshot.h"

#include <Graphic3d_Camera.hxx>
#include <Graphic3d_GraphicDriver.hxx>
#include <Message.hxx>
#include <OSD_FileTransaction.hxx>
#include <V3d_Viewer.hxx>

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include <cstdint>
#include <limits>

namespace
{
  TCollection_AsciiString sizeText(const Standard_Size theWidth, const int theHeight)
  {
    return TCollection_AsciiString(std::to_string(theWidth).c_str()) + "x" + TCollection_AsciiString(theHeight);
  }

  int fail(const TCollection_AsciiString& theMessage)
  {
    Message::DefaultMessenger()->Send(theMessage, Message_Fail);
    return 1;
  }

  //! Whether an image of theWidth x theHeight 32-bit pixels can be asked for:
  //! Qt holds an image's bytes in an int, and the driver reads back at most
  //! its largest frame buffer (its limits are 0 when it draws no pixels:
  //! the dump itself then fails).
  bool isAllocatable(const quorvane::handle<V3d_View>& theView, const Standard_Size theWidth, const int theEyeWidth,
                     const int theHeight)
  {
    if (theEyeWidth < 1 || theHeight < 1)
      return false;
    if (theWidth > Standard_Size(std::numeric_limits<int>::max()) / 4 / Standard_Size(theHeight))
      return false;
    const quorvane::handle<Graphic3d_GraphicDriver> aDriver =
      theView->Viewer() != nullptr ? theView->Viewer()->Driver() : quorvane::handle<Graphic3d_GraphicDriver>();
    if (aDriver.IsNull())
      return true;
    const int aMaxX = aDriver->InquireLimit(Graphic3d_TypeOfLimit_MaxViewDumpSizeX);
    const int aMaxY = aDriver->InquireLimit(Graphic3d_TypeOfLimit_MaxViewDumpSizeY);
    return aMaxX <= 0 || aMaxY <= 0 || (theEyeWidth <= aMaxX && theHeight <= aMaxY);
  }

  //! Draws one eye (or the mono view) and copies it into theTarget from column theColumn on.
  bool dumpInto(const quorvane::handle<V3d_View>& theView, const NCollection_Vec2<int>& theSize,
                V3d_StereoDumpOptions theEye, QImage& theTarget, int theColumn)
  {
    V3d_ImageDumpOptions aParams;
    aParams.Width = theSize.x();
    aParams.Height = theSize.y();
    aParams.BufferType = Graphic3d_BT_RGBA;
    aParams.StereoOptions = theEye;
    aParams.TileSize = 0;
    aParams.ToAdjustAspect = Standard_True;
    Image_PixMap anEye;
    if (!theView->ToPixMap(anEye, aParams) || anEye.SizeX() != Standard_Size(theSize.x())
        || anEye.SizeY() != Standard_Size(theSize.y()) || anEye.Format() != Image_Format_RGBA)
    {
      return false;
    }
    for (int aRow = 0; aRow < theSize.y(); ++aRow)
    {
      const Standard_Byte* aSrc = anEye.Row(Standard_Size(aRow));
      QRgb* aDst = reinterpret_cast<QRgb*>(theTarget.scanLine(aRow)) + theColumn;
      for (int aCol = 0; aCol < theSize.x(); ++aCol, aSrc += 4)
        aDst[aCol] = qRgb(aSrc[0], aSrc[1], aSrc[2]);
    }
    return true;
  }

  //! The writer's format for the file's suffix: the side-by-side stereo
  //! suffixes name PNG and JPEG, any other suffix is Qt's to interpret.
  QByteArray formatOf(const TCollection_AsciiString& thePath)
  {
    const QString aSuffix = QFileInfo(QString::fromUtf8(thePath.ToCString())).suffix().toLower();
    if (aSuffix == "pns")
      return "PNG";
    if (aSuffix == "jps")
      return "JPG";
    return aSuffix.toLatin1();
  }

  //! Encoded in the format the name asks for, then put in place as every
  //! output is: beside the target and renamed over it once complete, a
  //! device or a pipe written in place, a link's target replaced. theError
  //! says why not.
  bool saveImage(const QImage& theImage, const TCollection_AsciiString& thePath, TCollection_AsciiString& theError)
  {
    const QByteArray aFormat = formatOf(thePath);
    if (aFormat.isEmpty())
    {
      theError = "no image format has this file name's extension";
      return false;
    }
    QByteArray anEncoded;
    QBuffer aBuffer(&anEncoded);
    aBuffer.open(QIODevice::WriteOnly);
    QImageWriter aWriter(&aBuffer, aFormat);
    aWriter.setQuality(-1);
    if (!aWriter.write(theImage))
    {
      theError = aWriter.errorString().toUtf8().constData();
      return false;
    }
    return OSD_FileTransaction::WriteFile(
      thePath,
      [&anEncoded](std::ostream& theStream) {
        theStream.write(anEncoded.constData(), std::streamsize(anEncoded.size()));
        return bool(theStream);
      },
      theError);
  }
} // namespace

int CmdSaveScreenshot::PerformDump(const quorvane::handle<V3d_View>& theView,
                                   const TCollection_AsciiString& thePath,
                                   const NCollection_Vec2<int>& theSize,
                                   const QImage& theWatermark)
{
  const int aWidth = theSize.x(), aHeight = theSize.y();
  const TCollection_AsciiString aDumpFailed =
    TCollection_AsciiString("View dump to RGBA image ") + sizeText(Standard_Size(std::max(aWidth, 0)), aHeight) + " has failed!";
  if (theView.IsNull())
    return fail(aDumpFailed);

  const bool isStereo = theView->Camera()->ProjectionType() == Graphic3d_Camera::Projection_Stereo;
  const int aNbEyes = isStereo ? 2 : 1;
  const Standard_Size anImageWidth = Standard_Size(std::max(aWidth, 0)) * aNbEyes;
  if (!isAllocatable(theView, anImageWidth, aWidth, aHeight))
    return fail(TCollection_AsciiString("Can not allocate RGBA image ") + sizeText(anImageWidth, aHeight) + "!");

  // Qt's 32-bit image without alpha (BGRX bytes): the watermark is painted
  // into it and the writers read it. Pictures are opaque: the frame buffer's
  // alpha is what the materials left there (a texture's alpha on an opaque
  // material, say), not a transparency the picture should carry.
  QImage aQImage(int(anImageWidth), aHeight, QImage::Format_RGB32);
  if (aQImage.isNull())
    return fail(TCollection_AsciiString("Can not allocate RGBA image ") + sizeText(anImageWidth, aHeight) + "!");

  if (isStereo)
  {
    // side by side for crossed eyes: the left eye on the right half
    if (!dumpInto(theView, theSize, V3d_SDO_LEFT_EYE, aQImage, aWidth)
        || !dumpInto(theView, theSize, V3d_SDO_RIGHT_EYE, aQImage, 0))
    {
      return fail(aDumpFailed);
    }
  }
  else if (!dumpInto(theView, theSize, V3d_SDO_MONO, aQImage, 0))
  {
    return fail(aDumpFailed);
  }

  if (!theWatermark.isNull())
  {
    QPainter aPainter(&aQImage);
    for (int anEye = 0; anEye < aNbEyes; ++anEye)
      aPainter.drawImage(anEye * aWidth + 10, aHeight - theWatermark.height() - 10, theWatermark);
  }

  TCollection_AsciiString aReason;
  if (!saveImage(aQImage, thePath, aReason))
    return fail(TCollection_AsciiString("Snapshot can not be saved to file '") + thePath + "'!\n" + aReason);
  Message::DefaultMessenger()->Send(TCollection_AsciiString("View dumped to the image ")
                                      + sizeText(Standard_Size(aWidth), aHeight) + " '" + thePath + "'",
                                    Message_Info);
  return 0;
}
