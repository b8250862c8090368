#include "CmdSaveScreenshot.h"

#include "CmdAppItem.h"

#include <MsgPrinter.h>
#include <QmlContextFinder.h>
#include <ScaleController.h>
#include <VelkViewer.h>

#include <QCoreApplication>
#include <QImage>

QImage CmdSaveScreenshot::Watermark(const QString& theScaleName)
{
  return QImage(QString(":/images/qrv_watermark") + theScaleName + ".png");
}

int CmdSaveScreenshot::perform()
{
  VelkViewer* aViewer = App() != nullptr ? App()->ItemViewer() : nullptr;
  if (aViewer == nullptr || aViewer->View().IsNull())
    return 1;
  const quorvane::handle<V3d_View>& aView = aViewer->View();
  NCollection_Vec2<int> aSize = mySize;
  if ((aSize.x() < 4 || aSize.y() < 4) && !aView->Window().IsNull())
    aView->Window()->Size(aSize.x(), aSize.y());

  const ScaleController* aScale = findContextObject<ScaleController>(App()->ItemQuick(), ScaleController::THE_PROPERTY_NAME);
  const QImage aWatermark = Watermark(aScale != nullptr ? aScale->scaleRatioName() : QString("@100"));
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
