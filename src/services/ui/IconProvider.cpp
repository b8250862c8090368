#include "IconProvider.h"

// The icons and images live in this static library's resources.
void IconProvider::InitResources()
{
  Q_INIT_RESOURCE(icons);
  Q_INIT_RESOURCE(images);
}

IconProvider::IconProvider(Theme theTheme) : QQuickImageProvider(QQuickImageProvider::Image), myTheme(theTheme)
{
  InitResources();
}

QImage IconProvider::requestImage(const QString& theId, QSize* theSize, const QSize&)
{
  // the URL names the pixel size already; no scaling here
  const QImage anImage(":/icons/" + theId);
  if (anImage.isNull())
  {
    return QImage();
  }
  if (theSize != nullptr)
  {
    *theSize = anImage.size();
  }
  return Colorize(anImage, myTheme);
}

QImage IconProvider::Colorize(const QImage& theImage, Theme theTheme)
{
  if (theImage.format() != QImage::Format_Grayscale8)
  {
    return theImage;
  }
  QImage aResult(theImage.size(), QImage::Format_ARGB32);
  for (int aRow = 0; aRow < theImage.height(); ++aRow)
  {
    const uchar* aGrey = theImage.constScanLine(aRow);
    const uchar* aGreyAbove = aRow > 0 ? theImage.constScanLine(aRow - 1) : nullptr;
    QRgb* aTarget = reinterpret_cast<QRgb*>(aResult.scanLine(aRow));
    for (int aCol = 0; aCol < theImage.width(); ++aCol)
    {
      // ink is dark on white: its darkness becomes the opacity
      const int anInk = 255 - aGrey[aCol];
      switch (theTheme)
      {
        case Theme_Black: aTarget[aCol] = qRgba(aGrey[aCol], aGrey[aCol], aGrey[aCol], anInk); break;
        case Theme_White: aTarget[aCol] = qRgba(anInk, anInk, anInk, anInk); break;
        case Theme_WhiteShadowed:
        {
          const double anAlpha = anInk / 255.0;
          if (aRow == 0 || aCol == 0 || anAlpha >= 0.285)
          {
            aTarget[aCol] = qRgba(255, 255, 255, int(anAlpha * 255.0));
          }
          else
          {
            // where the icon is faint, its own shape one pixel up-left shows as a shadow
            const double aShadow = (255 - aGreyAbove[aCol - 1]) / 255.0;
            aTarget[aCol] = qRgba(0, 0, 0, int(aShadow * 255.0));
          }
          break;
        }
      }
    }
  }
  return aResult;
}
