#ifndef ViewClick_HeaderFile
#define ViewClick_HeaderFile

// A left click in the offscreen view of the command fixture's item, at the
// pixel showing a point of the model, handled as a window frame handles it:
// the input pass of the synchronisation (under the item's lock), then the
// frame itself.

#include <CmdAppFixture.h>

#include <V3d_View.hxx>
#include <gp_Pnt.hxx>

#include <QMutexLocker>

namespace ViewClick
{
  inline void At(CmdAppFixture& theFixture, const gp_Pnt& thePoint)
  {
    Zelvora& anItem = theFixture.Zel();
    int aX = 0, aY = 0;
    theFixture.View()->Convert(thePoint.X(), thePoint.Y(), thePoint.Z(), aX, aY);
    const QPoint aPixel(aX, aY);
    anItem.mouseQmlButtonPressed(aPixel, Qt::LeftButton, Qt::NoModifier, Zelvora::MouseSource_PreciseDevice, QString());
    anItem.mouseQmlButtonReleased(aPixel, Qt::NoButton, Qt::NoModifier, Zelvora::MouseSource_PreciseDevice, QString());
    {
      QMutexLocker aLock(&anItem.ItemMutex());
      anItem.FlushViewEvents(theFixture.Context(), theFixture.View(), false);
    }
    theFixture.Frame();
  }
} // namespace ViewClick

#endif
