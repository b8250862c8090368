#include "CmdSaveScreenshot.h"

#include "CmdAppItem.h"

#include <MsgPrinter.h>
#include <VelkViewer.h>

#include <QCoreApplication>
#include <QImage>

int CmdSaveScreenshot::perform()
{
  VelkViewer* aViewer = App() != nullptr ? App()->ItemViewer() : nullptr;
  if (aViewer == nullptr || aViewer->View().IsNull())
    return 1;
  const quorvane::handle<V3d_View>& aView = aViewer->View();
  NCollection_Vec2<int> aSize = mySize;
  if ((aSize.x() < 4 || aSize.y() < 4) && !aView->Window().IsNull())
    aView->Window()->Size(aSize.x(), aSize.y());

  // the scale controller's icon suffix is always 100 until it exists
  const QImage aWatermark(":/images/qrv_watermark@100.png");
  const int aResult = PerformDump(aView, myFilePath, aSize, aWatermark);
  if (aResult == 0)
  {
    MsgPrinter::SendToast(QCoreApplication::translate("CmdSaveScreenshot", "View dumped to the image %1x%2 '%3'")
                            .arg(aSize.x())
                            .arg(aSize.y())
                            .arg(QString::fromUtf8(myFilePath.ToCString(), myFilePath.Length())),
                          false);
  }
  return aResult;
}
