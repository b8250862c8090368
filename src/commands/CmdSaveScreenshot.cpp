#include "CmdSaveScreenshot.h"

#include <Standard_NotImplemented.hxx>

#include <QImage>

int CmdSaveScreenshot::PerformDump(const quorvane::handle<V3d_View>& theView,
                                   const TCollection_AsciiString& thePath,
                                   const NCollection_Vec2<int>& theSize,
                                   const QImage& theWatermark)
{
  throw Standard_NotImplemented("CmdSaveScreenshot::PerformDump");
}
