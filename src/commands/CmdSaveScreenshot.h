#ifndef CmdSaveScreenshot_HeaderFile
#define CmdSaveScreenshot_HeaderFile

#include "CmdBase.h"

#include <NCollection_Vec2.hxx>
#include <TCollection_AsciiString.hxx>
#include <V3d_View.hxx>

class QImage;
class QString;

//! Saves an image of the 3D view to a file.
class CmdSaveScreenshot : public CmdBase
{
  QRV_DEFINE_RTTI(CmdSaveScreenshot, CmdBase)
public:
  //! theFilePath: UTF-8; a width or height below 4 stands for the view's size.
  CmdSaveScreenshot(CmdAppItem* theApp, const TCollection_AsciiString& theFilePath, const NCollection_Vec2<int>& theSize)
  : CmdBase(theApp), myFilePath(theFilePath), mySize(theSize)
  {
  }

  const TCollection_AsciiString& FilePath() const { return myFilePath; }
  const NCollection_Vec2<int>& Size() const { return mySize; }

  //! Renders theView offscreen at theSize into a 32-bit BGRA image (a stereo
  //! camera gives the left eye on the right half and the right eye on the
  //! left of an image twice as wide), paints theWatermark (when not null)
  //! 10 pixels from the left and bottom edges (of each half), and saves it
  //! in the format of the path's suffix ("pns" PNG, "jps" JPEG, else Qt's
  //! choice by suffix) to a temporary file beside thePath renamed over it
  //! on success. A size below 1, whose bytes overflow or beyond the driver's
  //! largest image fails before allocating. Returns 0 after "View dumped to
  //! the image WxH 'path'" (info), 1 after its failure message (fail):
  //! "Can not allocate RGBA image WxH!", "View dump to RGBA image WxH has
  //! failed!", "Snapshot can not be saved to file 'path'!"; an earlier file
  //! of that name then stays whole. Needs the view's OpenGL context.
  static int PerformDump(const quorvane::handle<V3d_View>& theView,
                         const TCollection_AsciiString& thePath,
                         const NCollection_Vec2<int>& theSize,
                         const QImage& theWatermark);

  //! The maker's watermark for an icon scale name ("@100", "@150", "@200",
  //! "@300"); null when the program holds no such image.
  static QImage Watermark(const QString& theScaleName);

protected:
  //! PerformDump of the item's view at the size (the view's size for a
  //! width or height below 4) with the watermark of the QML scale
  //! controller's scale name ("@100" without one); on success also the
  //! toast "View dumped to the image WxH 'path'". Its result; 1 without a view.
  int perform() override;

private:
  TCollection_AsciiString myFilePath;
  NCollection_Vec2<int> mySize;
};

#endif
