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
  // Every pixel depends on one grey value (its own, or for the shadow the one
  // up-left of it): the colours come from tables of the 256 greys.
  QRgb anInked[256], aShadow[256];
  bool isWhite[256];
  for (int aGrey = 0; aGrey < 256; ++aGrey)
  {
    // ink is dark on white: its darkness becomes the opacity
    const int anInk = 255 - aGrey;
    const double anAlpha = anInk / 255.0;
    switch (theTheme)
    {
      case Theme_Black: anInked[aGrey] = qRgba(aGrey, aGrey, aGrey, anInk); break;
      case Theme_White: anInked[aGrey] = qRgba(anInk, anInk, anInk, anInk); break;
      case Theme_WhiteShadowed: anInked[aGrey] = qRgba(255, 255, 255, int(anAlpha * 255.0)); break;
    }
    aShadow[aGrey] = qRgba(0, 0, 0, int(anAlpha * 255.0));
    isWhite[aGrey] = theTheme != Theme_WhiteShadowed || anAlpha >= 0.285;
  }
  QImage aResult(theImage.size(), QImage::Format_ARGB32);
  const int aWidth = theImage.width();
  for (int aRow = 0; aRow < theImage.height(); ++aRow)
  {
    const uchar* aGrey = theImage.constScanLine(aRow);
    QRgb* aTarget = reinterpret_cast<QRgb*>(aResult.scanLine(aRow));
    if (theTheme != Theme_WhiteShadowed || aRow == 0)
    {
      for (int aCol = 0; aCol < aWidth; ++aCol)
        aTarget[aCol] = anInked[aGrey[aCol]];
      continue;
    }
    // where the icon is faint, its own shape one pixel up-left shows as a
    // shadow; the first row and column have nothing up-left
    const uchar* aGreyUpLeft = theImage.constScanLine(aRow - 1) - 1;
    if (aWidth > 0)
      aTarget[0] = anInked[aGrey[0]];
    for (int aCol = 1; aCol < aWidth; ++aCol)
      aTarget[aCol] = isWhite[aGrey[aCol]] ? anInked[aGrey[aCol]] : aShadow[aGreyUpLeft[aCol]];
  }
  return aResult;
}
