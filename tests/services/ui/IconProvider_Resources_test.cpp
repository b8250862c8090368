// The compiled-in icons and images: every icon in the six sizes the scale
// controller picks from, stored grey; every image in the four densities; and
// the three themes equal to what an independent script computes from the
// same grey files.
#include <IconProvider.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
  const int THE_ICON_SIZES[] = {16, 24, 32, 48, 64, 96};
  const char* const THE_DENSITIES[] = {"@100", "@150", "@200", "@300"};

  //! Icon names and the sizes found for each, from ":/icons/<name>_<size>px.png".
  QMap<QString, QList<int>> compiledIcons()
  {
    IconProvider::InitResources();
    static const QRegularExpression THE_NAME("^(.+)_(\\d+)px\\.png$");
    QMap<QString, QList<int>> anIcons;
    for (const QString& aFile : QDir(":/icons").entryList(QDir::Files, QDir::Name))
    {
      const QRegularExpressionMatch aMatch = THE_NAME.match(aFile);
      EXPECT_TRUE(aMatch.hasMatch()) << "not an icon name: " << aFile.toStdString();
      if (aMatch.hasMatch())
        anIcons[aMatch.captured(1)].append(aMatch.captured(2).toInt());
    }
    return anIcons;
  }

  //! The first pixel where two images differ, as text; empty when equal.
  std::string firstDifference(const QImage& theImage, const QImage& theReference)
  {
    if (theImage.size() != theReference.size())
      return "size";
    for (int aRow = 0; aRow < theImage.height(); ++aRow)
      for (int aCol = 0; aCol < theImage.width(); ++aCol)
      {
        const QRgb aPixel = theImage.pixel(aCol, aRow), aWanted = theReference.pixel(aCol, aRow);
        if (aPixel != aWanted)
          return QString("(%1, %2): %3 against %4")
            .arg(aCol)
            .arg(aRow)
            .arg(aPixel, 8, 16, QChar('0'))
            .arg(aWanted, 8, 16, QChar('0'))
            .toStdString();
      }
    return std::string();
  }
}

TEST(IconProviderResourcesTest, IconsInSixSizesAndImagesInFourDensities)
{
  const QMap<QString, QList<int>> anIcons = compiledIcons();
  ASSERT_FALSE(anIcons.isEmpty());
  // the toolbar's actions and the example of the icon paths
  for (const char* aName : {"open", "export", "rotate_orbit", "pan", "zoom", "rubber-band", "fit_all", "delete"})
    EXPECT_TRUE(anIcons.contains(aName)) << aName;
  for (auto anIcon = anIcons.constBegin(); anIcon != anIcons.constEnd(); ++anIcon)
  {
    SCOPED_TRACE(anIcon.key().toStdString());
    QList<int> aSizes = anIcon.value();
    std::sort(aSizes.begin(), aSizes.end());
    EXPECT_EQ(aSizes, QList<int>(std::begin(THE_ICON_SIZES), std::end(THE_ICON_SIZES)));
    for (int aSize : THE_ICON_SIZES)
    {
      const QImage anImage(QString(":/icons/%1_%2px.png").arg(anIcon.key()).arg(aSize));
      EXPECT_EQ(anImage.size(), QSize(aSize, aSize)) << aSize;
      EXPECT_EQ(anImage.format(), QImage::Format_Grayscale8) << aSize << ": stored grey";
      // ink on paper: both ends of the grey scale are used
      int aDarkest = 255, aLightest = 0;
      for (int aRow = 0; aRow < anImage.height(); ++aRow)
        for (int aCol = 0; aCol < anImage.width(); ++aCol)
        {
          aDarkest = std::min(aDarkest, qGray(anImage.pixel(aCol, aRow)));
          aLightest = std::max(aLightest, qGray(anImage.pixel(aCol, aRow)));
        }
      EXPECT_LT(aDarkest, 64) << aSize;
      EXPECT_EQ(aLightest, 255) << aSize;
    }
  }

  const QStringList anImages = QDir(":/images").entryList(QDir::Files, QDir::Name);
  ASSERT_TRUE(anImages.contains("hatch.png"));
  // the capping hatch repeats over a cut: its lines run on across its edges
  const QImage aHatch(":/images/hatch.png");
  ASSERT_FALSE(aHatch.isNull());
  int aBreaks = 0;
  for (int aRow = 0; aRow < aHatch.height(); ++aRow)
    for (int aCol = 0; aCol < aHatch.width(); ++aCol)
      aBreaks += aHatch.pixel(aCol, aRow)
                 != aHatch.pixel((aCol + 1) % aHatch.width(), (aRow + aHatch.height() - 1) % aHatch.height());
  EXPECT_EQ(aBreaks, 0);
  EXPECT_GT(aHatch.convertToFormat(QImage::Format_Indexed8).colorCount(), 1) << "lines on a ground";
  for (const QString& aFile : anImages)
  {
    if (aFile == "hatch.png")
      continue;
    const QString aName = aFile.left(aFile.indexOf('@'));
    SCOPED_TRACE(aName.toStdString());
    ASSERT_FALSE(aName.isEmpty()) << aFile.toStdString() << " names no density";
    const QImage aBase(":/images/" + aName + "@100.png");
    ASSERT_FALSE(aBase.isNull());
    for (const char* aDensity : THE_DENSITIES)
    {
      const QImage anImage(":/images/" + aName + aDensity + ".png");
      ASSERT_FALSE(anImage.isNull()) << aDensity;
      const double aScale = QString(aDensity + 1).toDouble() / 100.0;
      EXPECT_EQ(anImage.size(), (QSizeF(aBase.size()) * aScale).toSize()) << aDensity;
      EXPECT_FALSE(anImage.isGrayscale()) << aDensity;
    }
  }
}

// Each theme of each compiled-in icon, as the provider serves it, equals the
// reference script's colouring of the same grey file, pixel for pixel.
TEST(IconProviderResourcesTest, ThemesEqualTheReferenceColouring)
{
  const QMap<QString, QList<int>> anIcons = compiledIcons();
  ASSERT_FALSE(anIcons.isEmpty());
  QTemporaryDir aDir;
  ASSERT_TRUE(aDir.isValid());
  QStringList anIds;
  QStringList anArguments{QString(ZELVORA_UI_TESTS) + "/icon_themes.py", aDir.path()};
  for (auto anIcon = anIcons.constBegin(); anIcon != anIcons.constEnd(); ++anIcon)
  {
    for (int aSize : anIcon.value())
    {
      // the script reads the very bytes compiled in
      const QString anId = QString("%1_%2px.png").arg(anIcon.key()).arg(aSize);
      QFile aResource(":/icons/" + anId);
      ASSERT_TRUE(aResource.open(QIODevice::ReadOnly));
      QFile aCopy(aDir.filePath(anId));
      ASSERT_TRUE(aCopy.open(QIODevice::WriteOnly));
      aCopy.write(aResource.readAll());
      aCopy.close();
      anIds << anId;
      anArguments << aCopy.fileName();
    }
  }
  QProcess aScript;
  aScript.start("/usr/bin/python3", anArguments);
  ASSERT_TRUE(aScript.waitForFinished(300000));
  ASSERT_EQ(aScript.exitCode(), 0) << aScript.readAllStandardError().toStdString()
                                   << "(the script needs python3-pil, see scripts/setup)";

  const IconProvider::Theme THE_THEMES[] = {IconProvider::Theme_Black, IconProvider::Theme_White,
                                            IconProvider::Theme_WhiteShadowed};
  for (IconProvider::Theme aTheme : THE_THEMES)
  {
    IconProvider aProvider(aTheme);
    for (const QString& anId : anIds)
    {
      SCOPED_TRACE(anId.toStdString() + " theme " + std::to_string(int(aTheme)));
      QSize aSize(-1, -1);
      const QImage aServed = aProvider.requestImage(anId, &aSize, QSize(7, 7));
      const QImage aReference(aDir.filePath(QFileInfo(anId).completeBaseName() + QString(".%1.png").arg(int(aTheme))));
      ASSERT_FALSE(aReference.isNull());
      EXPECT_EQ(aSize, aReference.size()) << "the size of the file, whatever was requested";
      EXPECT_EQ(aServed.format(), QImage::Format_ARGB32);
      EXPECT_EQ(firstDifference(aServed, aReference.convertToFormat(QImage::Format_ARGB32)), "");
    }
  }
}
