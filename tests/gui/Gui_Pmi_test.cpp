// PMI of AP242 files in the program's own window, as a new user meets it:
// the file opened from the menu's road, dimensions and tolerances switched
// on in the options; the view against a baseline, each dimension drawn alone
// and enlarged read back by OCR as the document holds its value, the
// scalable-text switch changing how the texts grow with the view, and a
// tolerance frame clicked highlighting its faces and its datums.
#include "GuiWindow.h"

#include <PmiController.h>
#include <Tavrix_Annotation.h>
#include <Tavrix_Dimension.h>
#include <Tavrix_Tolerance.h>
#include <ZelDocument.h>

#include <AIS_ListOfInteractive.hxx>
#include <Bnd_Box.hxx>
#include <SelectMgr_ViewerSelector.hxx>
#include <TDF_Tool.hxx>
#include <TDocStd_Document.hxx>
#include <V3d_View.hxx>
#include <XCAFDimTolObjects_DimensionObject.hxx>
#include <XCAFDoc_Dimension.hxx>

#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory>
#include <vector>

namespace
{
  //! Texts tesseract reads in theImages, four images at a time; empty where it cannot run. Each image is read
  //! as one line, as a block, as a page and as sparse text, and the readings are joined: a value stacked over
  //! its tolerances reads best as a block, one beside an arc as a page, one crossed by its leader as sparse
  //! text, the rest as one line.
  QStringList readTexts(const QList<QImage>& theImages, const QString& theFolder)
  {
    const char* const THE_MODES[] = {"7", "6", "3", "11"};
    QStringList aTexts;
    for (int aFirst = 0; aFirst < theImages.size(); aFirst += 4)
    {
      const int aLast = std::min(aFirst + 4, int(theImages.size()));
      std::vector<std::unique_ptr<QProcess>> aRuns;
      for (int anIndex = aFirst; anIndex < aLast; ++anIndex)
      {
        const QString aPng = QString("%1/ocr%2.png").arg(theFolder).arg(anIndex);
        const bool isSaved = theImages[anIndex].save(aPng);
        for (const char* aMode : THE_MODES)
        {
          aRuns.emplace_back(new QProcess());
          // one thread each: the readings run side by side already
          QProcessEnvironment anEnv = QProcessEnvironment::systemEnvironment();
          anEnv.insert("OMP_THREAD_LIMIT", "1");
          aRuns.back()->setProcessEnvironment(anEnv);
          if (isSaved)
            aRuns.back()->start("tesseract", {aPng, "stdout", "--psm", aMode});
        }
      }
      for (int anIndex = aFirst; anIndex < aLast; ++anIndex)
      {
        QStringList aReadings;
        for (size_t aMode = 0; aMode < std::size(THE_MODES); ++aMode)
        {
          QProcess& aRun = *aRuns[(anIndex - aFirst) * std::size(THE_MODES) + aMode];
          // a loaded machine may take long; a reading that never ends runs into the test's limit
          if (aRun.waitForFinished(-1) && aRun.exitCode() == 0)
            aReadings.append(QString::fromUtf8(aRun.readAllStandardOutput()).simplified());
        }
        aTexts.append(aReadings.join(" | "));
      }
    }
    return aTexts;
  }

  //! Where theShot differs from theBare, black on white, cut to the ink with a margin and enlarged theScale times;
  //! null when nothing differs.
  QImage inkOnWhite(const QImage& theBare, const QImage& theShot, int theScale, const QRect& theArea = QRect(),
                    const QRect& theLeftOut = QRect())
  {
    const QImage aBare = theBare.convertToFormat(QImage::Format_RGB32);
    const QImage aShot = theShot.convertToFormat(QImage::Format_RGB32);
    QImage anInk(aShot.size(), QImage::Format_RGB32);
    anInk.fill(Qt::white);
    QRect anInkRect;
    for (int aY = 0; aY < aShot.height() && aY < aBare.height(); ++aY)
      for (int aX = 0; aX < aShot.width() && aX < aBare.width(); ++aX)
      {
        const QRgb aWas = aBare.pixel(aX, aY), anIs = aShot.pixel(aX, aY);
        const int aDiff = std::abs(qRed(anIs) - qRed(aWas)) + std::abs(qGreen(anIs) - qGreen(aWas))
                          + std::abs(qBlue(anIs) - qBlue(aWas));
        if (aDiff > 120 && (theArea.isNull() || theArea.contains(aX, aY)) && !theLeftOut.contains(aX, aY))
        {
          anInk.setPixel(aX, aY, qRgb(0, 0, 0));
          anInkRect |= QRect(aX, aY, 1, 1);
        }
      }
    if (anInkRect.isEmpty())
      return QImage();
    // a dimension line drawn through the text: runs far longer than a glyph's stroke go
    for (int aY = anInkRect.top(); aY <= anInkRect.bottom(); ++aY)
    {
      int aRun = 0;
      for (int aX = anInkRect.left(); aX <= anInkRect.right() + 1; ++aX)
      {
        if (aX <= anInkRect.right() && anInk.pixel(aX, aY) == qRgb(0, 0, 0))
        {
          ++aRun;
          continue;
        }
        if (aRun > 40)
          for (int aBack = aX - aRun; aBack < aX; ++aBack)
            anInk.setPixel(aBack, aY, qRgb(255, 255, 255));
        aRun = 0;
      }
    }
    // the margin stays white where it reaches past the view (a plain copy fills it black)
    const QRect aCutRect = anInkRect.adjusted(-12, -12, 12, 12);
    QImage aCut(aCutRect.size(), QImage::Format_RGB32);
    aCut.fill(Qt::white);
    {
      QPainter aPainter(&aCut);
      const QRect aSource = aCutRect.intersected(anInk.rect());
      aPainter.drawImage(aSource.topLeft() - aCutRect.topLeft(), anInk, aSource);
    }
    return aCut.scaled(aCut.size() * theScale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }

  //! Whether a number in theText equals theValue to the last digit the value shows with six significant digits.
  bool readsAs(const QString& theText, double theValue)
  {
    const QString anExpected = QString::number(std::abs(theValue), 'g', 6);
    const int aDecimals = anExpected.contains('.') ? anExpected.section('.', 1).size() : 0;
    const double aTol = 0.5 * std::pow(10.0, -aDecimals) + 1e-9;
    // glued to a neighbouring sign or tolerance by the OCR, the value's own digits still show
    if (QString(theText).remove(' ').contains(anExpected))
      return true;
    QRegularExpressionMatchIterator aNumbers = QRegularExpression("[0-9]*[.,]?[0-9]+").globalMatch(theText);
    while (aNumbers.hasNext())
    {
      const QString aNumber = aNumbers.next().captured(0).replace(',', '.');
      // the diameter sign before the digits is read as one more digit now and then ("825" for its 25)
      const bool isSignRead = aNumber.size() > 1 && aNumber.at(1).isDigit();
      for (const QString& aRead : isSignRead ? QStringList{aNumber, aNumber.mid(1)} : QStringList{aNumber})
        if (std::abs(aRead.toDouble() - std::abs(theValue)) <= aTol)
          return true;
    }
    return false;
  }

  //! The document's value of the dimension of theEntry, in the unit the view shows (degrees for the
  //! radians of an angle); false when it has none.
  bool documentValue(GuiWindow::Window& theWin, const TCollection_AsciiString& theEntry, double& theValue)
  {
    TDF_Label aLabel;
    TDF_Tool::Label(theWin.Item->Document()->Document()->GetData(), theEntry, aLabel, false);
    quorvane::handle<XCAFDoc_Dimension> anAttr;
    if (aLabel.IsNull() || !aLabel.FindAttribute(XCAFDoc_Dimension::GetID(), anAttr))
      return false;
    const quorvane::handle<XCAFDimTolObjects_DimensionObject> anObject = anAttr->GetObject();
    if (anObject.IsNull() || anObject->GetValues().IsNull())
      return false;
    const bool isAngle = anObject->GetType() == XCAFDimTolObjects_DimensionType_Location_Angular
                         || anObject->GetType() == XCAFDimTolObjects_DimensionType_Size_Angular;
    // a range shows its two limits, not its middle
    theValue = (anObject->IsDimWithRange() ? anObject->GetLowerBound() : anObject->GetValue()) * (isAngle ? 180.0 / M_PI : theWin.Item->Pmi()->LengthScaleFactor());
    return true;
  }

  //! Every displayed object but theKept erased (theKept null: all); the erased ones listed.
  void showAlone(GuiWindow::Window& theWin, const quorvane::handle<AIS_InteractiveObject>& theKept,
                 AIS_ListOfInteractive& theErased)
  {
    AIS_ListOfInteractive aShown;
    theWin.Item->Context()->DisplayedObjects(aShown);
    for (AIS_ListOfInteractive::Iterator anIter(aShown); anIter.More(); anIter.Next())
      if (anIter.Value() != theKept)
      {
        theWin.Item->Context()->Erase(anIter.Value(), false);
        theErased.Append(anIter.Value());
      }
    if (!theKept.IsNull())
      theWin.Item->Context()->Display(theKept, false);
  }

  //! The camera looking straight at thePrs's plane, the presentation filling the view.
  void faceAndFit(GuiWindow::Window& theWin, const quorvane::handle<Tavrix_Presentation>& thePrs)
  {
    const gp_Ax2& aPlane = thePrs->Plane();
    const quorvane::handle<V3d_View>& aView = theWin.Item->View();
    aView->Camera()->SetDirection(aPlane.Direction().Reversed());
    aView->Camera()->SetUp(aPlane.YDirection());
    Bnd_Box aBox;
    thePrs->BoundingBox(aBox);
    aBox.Add(thePrs->TextPosition());
    if (!aBox.IsVoid())
      aView->FitAll(aBox, 0.1, false);
    aView->Invalidate();
  }

  //! The pixel rectangle of thePrs (its box and its text position) as theView shows it, with theMargin.
  QRect screenRect(const quorvane::handle<V3d_View>& theView, const quorvane::handle<Tavrix_Presentation>& thePrs,
                   int theMargin)
  {
    Bnd_Box aBox;
    thePrs->BoundingBox(aBox);
    aBox.Add(thePrs->TextPosition());
    const gp_Pnt aMin = aBox.CornerMin(), aMax = aBox.CornerMax();
    QRect aRect;
    for (int aCorner = 0; aCorner < 8; ++aCorner)
    {
      Standard_Integer aX = 0, aY = 0;
      theView->Convert((aCorner & 1) ? aMax.X() : aMin.X(), (aCorner & 2) ? aMax.Y() : aMin.Y(),
                       (aCorner & 4) ? aMax.Z() : aMin.Z(), aX, aY);
      aRect |= QRect(aX, aY, 1, 1);
    }
    return aRect.adjusted(-theMargin, -theMargin, theMargin, theMargin);
  }

  class GuiPmiTest : public ::testing::TestWithParam<const char*>
  {
  };

  //! The AP242 sample of a row.
  QString samplePath(const QString& theRow)
  {
    const QString aName = theRow == "ctc_01" ? "nist_ctc_01_asme1_ap242-e1" : "nist_" + theRow + "_asme1_ap242-e2";
    return QString(ZELVORA_SAMPLES) + "/step/" + aName + ".stp";
  }
} // namespace

TEST_P(GuiPmiTest, ShowsItsPmiAsTheBaseline)
{
  GuiWindow::Window aWin(true);
  ASSERT_TRUE(aWin.IsValid()) << "the window did not show";
  ASSERT_TRUE(aWin.openFile(samplePath(GetParam())));
  aWin.VisOptions()->setOptionValue("tavrixToShowPmiDim", true);
  aWin.VisOptions()->setOptionValue("tavrixToShowPmiTol", true);
  aWin.key(Qt::Key_F);
  const QImage aView = aWin.settle();
  const QString aName = QString("pmi_%1").arg(GetParam());
  GuiWindow::keepPicture(aView, aName);

  // within tolerance of the baseline, judged by ImageMagick
  const long long aNbOff = GuiWindow::offBaseline(aView, aName);
  ASSERT_GE(aNbOff, 0) << "no judgement of the baseline " << aName.toStdString();
  EXPECT_LE(aNbOff, (long long)aView.width() * aView.height() / 50) << "off the baseline";

  // the PMI the window's import shows: the single compound of the file became parts, its faces keep their GD&T
  const PmiController::DimensionMap aDimensions = aWin.Item->Pmi()->myDimensions;
  ASSERT_GT(aDimensions.Extent(), 0) << "no dimension shown";
  EXPECT_GT(aWin.Item->Pmi()->myAnnotations.Extent(), 0) << "no tolerance or datum shown";
  RecordProperty("dimensions_shown", aDimensions.Extent());
  RecordProperty("annotations_shown", aWin.Item->Pmi()->myAnnotations.Extent());

  // With ZELVORA_PMI_OCR set (the threaded road of the ordinary tree sets it): each dimension alone, facing the
  // camera, its text at the largest height and enlarged, read back by tesseract; the picture without it, from the
  // same camera, tells its ink. The readings are recorded, more than half must read as the document's value.
  if (!qEnvironmentVariableIsSet("ZELVORA_PMI_OCR"))
    return;
  const QVariant aHeight = aWin.VisOptions()->getOptionValue("tavrixTextHeight");
  aWin.VisOptions()->setOptionValue("tavrixTextHeight", 30);
  AIS_ListOfInteractive anErased;
  {
    QMutexLocker aLock(&aWin.Item->ItemMutex());
    showAlone(aWin, quorvane::handle<AIS_InteractiveObject>(), anErased);
  }
  int aNbRead = 0, aNbTried = 0;
  QStringList anUnread, aKeys;
  QList<QImage> anInks;
  QList<double> aValues;
  for (PmiController::DimensionMap::Iterator anIter(aDimensions); anIter.More(); anIter.Next())
  {
    double aValue = 0.0;
    if (!anIter.Value()->IsValid() || !documentValue(aWin, anIter.Key(), aValue))
      continue;
    {
      QMutexLocker aLock(&aWin.Item->ItemMutex());
      aWin.Item->Context()->Erase(anIter.Value(), false);
      faceAndFit(aWin, anIter.Value());
    }
    aWin.waitFrames(3);
    const QImage aBare = aWin.grabView();
    QRect anArea;
    // the view cube in its corner turns with the camera on frames of its own: its corner is left out
    const QRect aCubeCorner(aBare.width() - 180, aBare.height() - 150, 180, 150);
    {
      QMutexLocker aLock(&aWin.Item->ItemMutex());
      aWin.Item->Context()->Display(anIter.Value(), false);
      aWin.Item->View()->Invalidate();
      anArea = screenRect(aWin.Item->View(), anIter.Value(), 60).intersected(aBare.rect());
    }
    // on a loaded machine the frame that draws it may come late
    QImage anInk;
    for (int aTry = 0; aTry < 10 && anInk.isNull(); ++aTry)
    {
      aWin.waitFrames(2);
      anInk = inkOnWhite(aBare, aWin.grabView(), 3, anArea, aCubeCorner);
    }
    {
      QMutexLocker aLock(&aWin.Item->ItemMutex());
      aWin.Item->Context()->Erase(anIter.Value(), false);
    }
    anInks.append(anInk);
    aKeys.append(QString(anIter.Key().ToCString()));
    aValues.append(aValue);
  }
  aWin.VisOptions()->setOptionValue("tavrixTextHeight", aHeight);
  QTemporaryDir aDir;
  const QStringList aTexts = readTexts(anInks, aDir.path());
  for (int anIndex = 0; anIndex < aTexts.size(); ++anIndex)
  {
    ++aNbTried;
    const QString& aText = aTexts[anIndex];
    const QString aKey = QString(aKeys[anIndex]).replace(':', '_');
    if (readsAs(aText, aValues[anIndex]))
      ++aNbRead;
    else
      anUnread.append(QString("%1 (%2): \"%3\"").arg(aKeys[anIndex]).arg(aValues[anIndex]).arg(aText));
    GuiWindow::keepPicture(anInks[anIndex], QString("%1_dim_%2").arg(aName, aKey));
    RecordProperty(QString("dim_%1").arg(aKey).toStdString(),
                   QString("%1 read \"%2\"").arg(aValues[anIndex]).arg(aText).toStdString());
  }
  RecordProperty("dimensions_read", aNbRead);
  // OCR misreads texts crossed by their arcs and leaders; those are listed, more than half must read
  RecordProperty("dimensions_unread", anUnread.join("; ").toStdString());
  EXPECT_GT(aNbRead * 2, aNbTried) << aNbRead << " of " << aNbTried << " read; unread:\n"
                                        << anUnread.join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Files, GuiPmiTest, ::testing::Values("ctc_01", "ctc_03", "ftc_10"),
                         [](const ::testing::TestParamInfo<const char*>& theInfo) { return std::string(theInfo.param); });

namespace
{
  //! Ink pixels of theShot against theBare (as inkOnWhite judges them).
  int inkCount(const QImage& theBare, const QImage& theShot)
  {
    const QImage anInk = inkOnWhite(theBare, theShot, 1);
    int aNb = 0;
    for (int aY = 0; aY < anInk.height(); ++aY)
      for (int aX = 0; aX < anInk.width(); ++aX)
        aNb += qRed(anInk.pixel(aX, aY)) < 128 ? 1 : 0;
    return aNb;
  }
} // namespace

// The scalable-text row of the options: off, a dimension's text keeps its size on the screen as the view zooms
// out and only its lines shrink; on, the text shrinks with them.
TEST(GuiPmiOptionsTest, ScalableTextShrinksWithTheView)
{
  GuiWindow::Window aWin(true);
  ASSERT_TRUE(aWin.IsValid()) << "the window did not show";
  ASSERT_TRUE(aWin.openFile(samplePath("ctc_01")));
  aWin.VisOptions()->setOptionValue("tavrixToShowPmiDim", true);
  aWin.settle();
  const PmiController::DimensionMap aDimensions = aWin.Item->Pmi()->myDimensions;
  quorvane::handle<Tavrix_Dimension> aDim;
  for (PmiController::DimensionMap::Iterator anIter(aDimensions); anIter.More() && aDim.IsNull(); anIter.Next())
    if (anIter.Value()->IsValid())
      aDim = anIter.Value();
  ASSERT_FALSE(aDim.IsNull());
  AIS_ListOfInteractive anErased;
  {
    QMutexLocker aLock(&aWin.Item->ItemMutex());
    showAlone(aWin, quorvane::handle<AIS_InteractiveObject>(), anErased);
  }
  const QImage aBare = aWin.settle();

  // the ink of the dimension alone at its fitted size and zoomed out twice, the second over the first
  auto shrinkRatio = [&](const char* theName) {
    {
      QMutexLocker aLock(&aWin.Item->ItemMutex());
      AIS_ListOfInteractive aShown;
      showAlone(aWin, aDim, aShown);
      faceAndFit(aWin, aDim);
    }
    const QImage aNear = aWin.settle();
    {
      QMutexLocker aLock(&aWin.Item->ItemMutex());
      aWin.Item->View()->SetZoom(0.5);
      aWin.Item->View()->Invalidate();
    }
    const QImage aFar = aWin.settle();
    GuiWindow::keepPicture(aNear, QString("pmi_text_%1_near").arg(theName));
    GuiWindow::keepPicture(aFar, QString("pmi_text_%1_far").arg(theName));
    const int aNearInk = inkCount(aBare, aNear);
    EXPECT_GT(aNearInk, 100) << theName << ": nothing drawn";
    return aNearInk > 0 ? double(inkCount(aBare, aFar)) / aNearInk : 0.0;
  };
  const double aFixed = shrinkRatio("fixed");
  ASSERT_TRUE(aWin.VisOptions()->setOptionValue("tavrixIsScalable", true));
  EXPECT_TRUE(aWin.Item->Pmi()->myIsScalableText);
  const double aScaled = shrinkRatio("scalable");
  RecordProperty("ink_ratio_fixed", QString::number(aFixed).toStdString());
  RecordProperty("ink_ratio_scalable", QString::number(aScaled).toStdString());
  EXPECT_LT(aScaled, 0.8 * aFixed) << "the text does not shrink with the view (ink kept " << aScaled << " against "
                                   << aFixed << ")";

  // and back: the text keeps its size again
  ASSERT_TRUE(aWin.VisOptions()->setOptionValue("tavrixIsScalable", false));
  EXPECT_NEAR(shrinkRatio("fixed_again"), aFixed, 0.1 * aFixed);
}

namespace
{
  //! Where the window shows thePixel of the view.
  QPointF windowPoint(GuiWindow::Window& theWin, const QPoint& thePixel)
  {
    const double aRatio = theWin.Root->devicePixelRatio();
    return theWin.Item->mapToScene(QPointF(thePixel) / aRatio);
  }

  //! What a click at thePixel of the view picks first, as the context picks it; null for nothing.
  quorvane::handle<SelectMgr_EntityOwner> pickAt(GuiWindow::Window& theWin, const QPoint& thePixel)
  {
    const quorvane::handle<SelectMgr_ViewerSelector>& aSelector = theWin.Item->Context()->MainSelector();
    int aWidth = 0, aHeight = 0;
    theWin.Item->View()->Window()->Size(aWidth, aHeight);
    aSelector->Pick(thePixel.x(), thePixel.y(), theWin.Item->View()->Camera(), aWidth, aHeight);
    return aSelector->NbPicked() > 0 ? aSelector->Picked(1) : quorvane::handle<SelectMgr_EntityOwner>();
  }

  //! The view pixel nearest theNear, within theRadius and inside theOpen, where a click picks theObject;
  //! a null point when there is none.
  QPoint pickablePixel(GuiWindow::Window& theWin, const quorvane::handle<AIS_InteractiveObject>& theObject,
                       const QPoint& theNear, int theRadius, const QRect& theOpen)
  {
    QPoint aBest;
    int aBestDistance = std::numeric_limits<int>::max();
    for (int aDY = -theRadius; aDY <= theRadius; aDY += 3)
      for (int aDX = -theRadius; aDX <= theRadius; aDX += 3)
      {
        const QPoint aPixel = theNear + QPoint(aDX, aDY);
        const int aDistance = aDX * aDX + aDY * aDY;
        if (aDistance >= aBestDistance || !theOpen.contains(aPixel))
          continue;
        const quorvane::handle<SelectMgr_EntityOwner> aPicked = pickAt(theWin, aPixel);
        if (!aPicked.IsNull() && aPicked->Selectable() == theObject)
        {
          aBest = aPixel;
          aBestDistance = aDistance;
        }
      }
    return aBest;
  }

  //! The presentations held under theFrame's datum kinds.
  std::vector<quorvane::handle<SelectMgr_SelectableObject>> datumsOf(const Tavrix_Selectable& theFrame)
  {
    std::vector<quorvane::handle<SelectMgr_SelectableObject>> aDatums;
    for (Tavrix_Selectable::StyleMap::Iterator aKind(*theFrame.Styles()); aKind.More(); aKind.Next())
      if (aKind.Key() != Tavrix_TOS_Attachment)
        for (NCollection_Sequence<quorvane::handle<SelectMgr_EntityOwner>>::Iterator anOwner(aKind.Value()->myOwners);
             anOwner.More(); anOwner.Next())
          aDatums.push_back(anOwner.Value()->Selectable());
    return aDatums;
  }
} // namespace

// A tolerance frame clicked with the mouse in the window: it is selected and drawn in the highlight colour, the
// faces it applies to and the faces of the datums its frame names are drawn over the model, and the datum labels
// are highlighted with it; a click on the empty background takes it all back.
TEST(GuiPmiPickTest, AFramePickedHighlightsItsFacesAndItsDatums)
{
  GuiWindow::Window aWin(true);
  ASSERT_TRUE(aWin.IsValid()) << "the window did not show";
  ASSERT_TRUE(aWin.openFile(samplePath("ctc_01")));
  aWin.VisOptions()->setOptionValue("tavrixToShowPmiTol", true);
  aWin.key(Qt::Key_F);
  const QImage aBefore = aWin.settle();
  GuiWindow::keepPicture(aBefore, "pmi_pick_before");

  // the first frame with datums whose text the mouse can reach
  quorvane::handle<Tavrix_Annotation> aFrame;
  QPoint aPixel;
  const double aRatio = aWin.Root->devicePixelRatio();
  const QRectF anOpenF = aWin.Item->mapRectFromScene(QRectF(aWin.openViewRect()).adjusted(10, 10, -10, -10));
  const QRect anOpen(QPoint(qRound(anOpenF.left() * aRatio), qRound(anOpenF.top() * aRatio)),
                     QPoint(qRound(anOpenF.right() * aRatio), qRound(anOpenF.bottom() * aRatio)));
  {
    QMutexLocker aLock(&aWin.Item->ItemMutex());
    const quorvane::handle<AIS_InteractiveContext>& aCtx = aWin.Item->Context();
    for (PmiController::AnnotationMap::Iterator anIter(aWin.Item->Pmi()->myAnnotations); anIter.More() && aFrame.IsNull();
         anIter.Next())
    {
      const quorvane::handle<Tavrix_Annotation>& aPrs = anIter.Value();
      if (aPrs.IsNull() || !aPrs->IsKind(QRV_TYPE(Tavrix_Tolerance)) || !aCtx->IsDisplayed(aPrs) || datumsOf(*aPrs).empty())
        continue;
      int aX = 0, aY = 0;
      aWin.Item->View()->Convert(aPrs->TextPosition().X(), aPrs->TextPosition().Y(), aPrs->TextPosition().Z(), aX, aY);
      aPixel = pickablePixel(aWin, aPrs, QPoint(aX, aY), 90, anOpen);
      if (!aPixel.isNull())
        aFrame = aPrs;
    }
  }
  ASSERT_FALSE(aFrame.IsNull()) << "no frame with datums can be picked in the view";
  RecordProperty("frame", aFrame->Name().ToCString());

  aWin.waitPastDoubleClick();
  aWin.click(windowPoint(aWin, aPixel));
  const QImage aPicked = aWin.settle();
  GuiWindow::keepPicture(aPicked, "pmi_pick_frame_ctc_01");
  std::vector<quorvane::handle<SelectMgr_SelectableObject>> aDatums;
  {
    QMutexLocker aLock(&aWin.Item->ItemMutex());
    const quorvane::handle<AIS_InteractiveContext>& aCtx = aWin.Item->Context();
    const quorvane::handle<PrsMgr_PresentationManager>& aPrsMgr = aCtx->MainPrsMgr();
    ASSERT_EQ(aCtx->NbSelected(), 1);
    EXPECT_TRUE(aCtx->IsSelected(aFrame)) << "the frame is not selected";
    EXPECT_TRUE(aPrsMgr->IsHighlighted(aFrame, 0));
    aDatums = datumsOf(*aFrame);
    for (Tavrix_Selectable::StyleMap::Iterator aKind(*aFrame->Styles()); aKind.More(); aKind.Next())
    {
      SCOPED_TRACE(int(aKind.Key()));
      EXPECT_FALSE(aKind.Value()->myShapes.IsEmpty()) << "no faces of this kind";
      for (NCollection_Sequence<quorvane::handle<StdSelect_Shape>>::Iterator aShape(aKind.Value()->myShapes);
           aShape.More(); aShape.Next())
        EXPECT_TRUE(aPrsMgr->IsHighlighted(aShape.Value(), 1)) << "a face of the frame is not highlighted";
    }
    for (const quorvane::handle<SelectMgr_SelectableObject>& aDatum : aDatums)
      EXPECT_TRUE(aPrsMgr->IsHighlighted(aDatum, 1)) << "a datum of the frame is not highlighted";
    // the datums the frame does not name, and the other frames, stay as they were
    for (PmiController::AnnotationMap::Iterator anIter(aWin.Item->Pmi()->myAnnotations); anIter.More(); anIter.Next())
    {
      if (anIter.Value() != aFrame && std::find(aDatums.begin(), aDatums.end(), anIter.Value()) == aDatums.end())
      {
        EXPECT_FALSE(aPrsMgr->IsHighlighted(anIter.Value(), 1)) << anIter.Key();
      }
    }
  }
  RecordProperty("datums_highlighted", int(aDatums.size()));

  // the faces drawn over the model change far more of the view than the frame's own colour
  const int aNbChanged = GuiWindow::countDiffering(aBefore, aPicked, 40);
  RecordProperty("pixels_changed", aNbChanged);
  EXPECT_GT(aNbChanged, 2000) << "the highlighted faces barely show";
  const long long aNbOff = GuiWindow::offBaseline(aPicked, "pmi_pick_frame_ctc_01");
  ASSERT_GE(aNbOff, 0) << "no judgement of the baseline";
  EXPECT_LE(aNbOff, (long long)aPicked.width() * aPicked.height() / 50) << "off the baseline";

  // a click where nothing is takes the selection and every highlight back
  QPoint anEmpty;
  {
    QMutexLocker aLock(&aWin.Item->ItemMutex());
    for (int aY = anOpen.top(); aY < anOpen.bottom() && anEmpty.isNull(); aY += 20)
      if (pickAt(aWin, QPoint(anOpen.left(), aY)).IsNull())
        anEmpty = QPoint(anOpen.left(), aY);
  }
  ASSERT_FALSE(anEmpty.isNull()) << "no empty place on the view's left side";
  aWin.waitPastDoubleClick();
  aWin.click(windowPoint(aWin, anEmpty));
  const QImage anAfter = aWin.settle();
  {
    QMutexLocker aLock(&aWin.Item->ItemMutex());
    EXPECT_EQ(aWin.Item->Context()->NbSelected(), 0);
    for (const quorvane::handle<SelectMgr_SelectableObject>& aDatum : aDatums)
      EXPECT_FALSE(aWin.Item->Context()->MainPrsMgr()->IsHighlighted(aDatum, 1)) << "a datum stays highlighted";
  }
  EXPECT_LT(GuiWindow::countDiffering(aBefore, anAfter, 40), aNbChanged / 10) << "highlights left in the view";
}
