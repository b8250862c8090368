// Linear and angular dimensions drawn off screen through the compute road of a PMI
// presentation: layout, text placed by the segments, label, then lines.
#include "Tavrix_TestObject.h"
#include "OpenGl_TestViewer.hxx"
#include "Tavrix_TestPictures.h"

#include <Prs3d_ArrowAspect.hxx>
#include <Tavrix_DimensionLabel.h>
#include <Tavrix_AngularSegments.h>
#include <Tavrix_Parameters.h>

#include <gtest/gtest.h>

using namespace OpenGl_TestViewer;
using namespace Tavrix_TestPictures;

namespace
{
  struct Dimension
  {
    quorvane::handle<Tavrix_PrsBaseParameters> Settings = new Tavrix_PrsBaseParameters(false);
    quorvane::handle<Tavrix_DimensionLabel> Label;
    quorvane::handle<Tavrix_LinearSegments> Segments;

    Dimension(const quorvane::handle<Tavrix_Parameters>& theShared, const gp_Pnt& theFirst, const gp_Pnt& theSecond,
              double theValue)
    {
      makeLabel(theShared, Tavrix_TOD_Linear, theValue);
      Segments = new Tavrix_LinearSegments(Settings, Label, false);
      Segments->Init(theFirst, theSecond, gp::XOY());
    }

    //! An angle at theVertex, in degrees.
    Dimension(const quorvane::handle<Tavrix_Parameters>& theShared, const gp_Pnt& theVertex, const gp_Pnt& theFirst,
              const gp_Pnt& theSecond)
    {
      makeLabel(theShared, Tavrix_TOD_Angle, gp_Vec(theVertex, theFirst).Angle(gp_Vec(theVertex, theSecond)) * 180.0 / M_PI);
      quorvane::handle<Tavrix_AngularSegments> anAngular = new Tavrix_AngularSegments(Settings, Label, false);
      anAngular->Init(theVertex, theFirst, theSecond);
      Segments = anAngular;
    }

    void makeLabel(const quorvane::handle<Tavrix_Parameters>& theShared, Tavrix_TypeOfDimension theKind, double theValue)
    {
      Settings->SetZoomable(true);
      Settings->SetParameters(theShared);
      Label = new Tavrix_DimensionLabel(Settings, theKind, false);
      Label->myValue = theValue;
    }

    //! What a dimension presentation does on each computation.
    quorvane::handle<Graphic3d_Structure> Compute(Viewer& theViewer, const quorvane::handle<AIS_InteractiveObject>& theObject)
    {
      Segments->RecalculateParams();
      Settings->myHorizontalTextPlacement = Segments->HorizontalTextPlacement();
      gp_Ax2 anAxes;
      Segments->PlaceText(anAxes);
      Label->SetPosition(anAxes);
      quorvane::handle<Graphic3d_Structure> aPrs = new Graphic3d_Structure(theViewer.V3dViewer->StructureManager());
      aPrs->NewGroup();
      Label->Compute(aPrs, 0);
      aPrs->NewGroup();
      Segments->Compute(theObject, quorvane::handle<PrsMgr_PresentationManager>(), aPrs, 0);
      aPrs->Display();
      theViewer.Structures.push_back(aPrs);
      return aPrs;
    }
  };

  bool isLit(const Rgba& thePixel) { return thePixel.R > 100 && thePixel.G > 100 && thePixel.B > 100; }

  //! The large view with DejaVu Sans 24 and arrows 16 long in the shared settings.
  quorvane::handle<Tavrix_Parameters> sharedSettings(Viewer& theViewer)
  {
    LookDownZLarge(theViewer);
    quorvane::handle<Tavrix_Parameters> aShared = new Tavrix_Parameters(72);
    aShared->SetFont("DejaVu Sans");
    aShared->SetFontHeight(24.0);
    aShared->Drawer()->ArrowAspect()->SetLength(16.0);
    return aShared;
  }

  //! Lit pixels sampled inside a label's frame, whichever way it is turned.
  int inkInFrame(const Image_PixMap& theImage, const Tavrix_Bound& theBound)
  {
    const gp_Vec anAlong(theBound.myTopLeft, theBound.myTopRight), aDown(theBound.myTopLeft, theBound.myBottomLeft);
    int anInk = 0;
    for (double aS = 0.02; aS < 0.98; aS += 0.01)
      for (double aT = 0.05; aT < 0.95; aT += 0.05)
      {
        const gp_Pnt aPoint = theBound.myTopLeft.Translated(anAlong * aS + aDown * aT);
        anInk += isLit(PixelAt(theImage, Column(aPoint.X()), Row(aPoint.Y()))) ? 1 : 0;
      }
    return anInk;
  }
}

TEST(Tavrix_DimensionDrawing, LinearInsideAndOutside)
{
  Viewer aViewer(THE_WIDTH, THE_HEIGHT);
  ASSERT_TRUE(aViewer.IsValid());
  const quorvane::handle<Tavrix_Parameters> aShared = sharedSettings(aViewer);
  quorvane::handle<AIS_InteractiveObject> anObject = new EmptyObject();

  // Wide: the value fits between the arrows. Narrow: text and arrows outside.
  Dimension aWide(aShared, gp_Pnt(-200, 60, 0), gp_Pnt(200, 60, 0), 400.0);
  aWide.Settings->myFlyout = 60.0;
  aWide.Settings->myIsFlyoutFixed = true;
  Dimension aNarrow(aShared, gp_Pnt(-40, -140, 0), gp_Pnt(-10, -140, 0), 30.0);
  aNarrow.Settings->myFlyout = 50.0;
  aNarrow.Settings->myIsFlyoutFixed = true;
  aNarrow.Label->myValueKind = 1;
  aNarrow.Label->myUpperTolerance = 0.1;
  aNarrow.Label->myLowerTolerance = -0.1;
  aWide.Compute(aViewer, anObject);
  aNarrow.Compute(aViewer, anObject);
  EXPECT_EQ(1, aWide.Segments->HorizontalTextPlacement());
  EXPECT_FALSE(aWide.Segments->IsArrowsOutside());
  // The middle of the narrow one is at half its length, up to rounding: either end.
  EXPECT_NE(1, aNarrow.Segments->HorizontalTextPlacement());
  EXPECT_TRUE(aNarrow.Segments->IsArrowsOutside());

  Image_PixMap anImage;
  ASSERT_TRUE(aViewer.Dump(anImage));
  KeepPicture(anImage, "linear-dimensions.png");

  for (Dimension* aDim : {&aWide, &aNarrow})
  {
    gp_Pnt aFirst, aSecond;
    aDim->Segments->ArrowPoints(aFirst, aSecond);
    // The arrow tips and the attachment points lie on drawn pixels.
    for (const gp_Pnt& aPoint : {aFirst, aSecond, aDim->Segments->FirstPoint(), aDim->Segments->SecondPoint()})
      EXPECT_TRUE(Near(anImage, Column(aPoint.X()), Row(aPoint.Y()), 2, isLit)) << aPoint.X() << " " << aPoint.Y();
    // The text is inked inside its frame.
    EXPECT_GT(inkInFrame(anImage, *aDim->Label->BoundingRect()), 40);
  }
  // Inside: the dimension line is broken around the text, which sits on it.
  const gp_Pnt aMiddle = aWide.Segments->PlaceText();
  EXPECT_NEAR(0.0, aMiddle.X(), 1e-9);
  EXPECT_NEAR(120.0, aMiddle.Y(), 1e-9);
  EXPECT_TRUE(Near(anImage, Column(-150.0), Row(120.0), 1, isLit));
  // Outside: tails run beyond both extension lines, the text beyond one of them.
  EXPECT_TRUE(Near(anImage, Column(-48.0), Row(-90.0), 1, isLit));
  EXPECT_TRUE(Near(anImage, Column(-2.0), Row(-90.0), 1, isLit));
  const quorvane::handle<Tavrix_Bound>& aNarrowBound = aNarrow.Label->BoundingRect();
  EXPECT_TRUE(aNarrowBound->myTopLeft.X() > -10.0 || aNarrowBound->myTopRight.X() < -40.0);
}

TEST(Tavrix_DimensionDrawing, AngularInsideAndOutside)
{
  Viewer aViewer(THE_WIDTH, THE_HEIGHT);
  ASSERT_TRUE(aViewer.IsValid());
  const quorvane::handle<Tavrix_Parameters> aShared = sharedSettings(aViewer);
  quorvane::handle<AIS_InteractiveObject> anObject = new EmptyObject();

  // A right angle with its text on the arc, and a narrow one whose text
  // and arrows go outside, beyond its first side.
  Dimension aRight(aShared, gp_Pnt(-280, -180, 0), gp_Pnt(-80, -180, 0), gp_Pnt(-280, 20, 0));
  aRight.Settings->myPlane.SetLocation(gp_Pnt(-280 + 127.3, -180 + 127.3, 0));
  aRight.Settings->myIsTextPositionSet = true;
  const gp_Pnt aVertex(60, -40, 0);
  Dimension aNarrow(aShared, aVertex, gp_Pnt(260, -40, 0),
                    gp_Pnt(60 + 200 * std::cos(M_PI / 9.0), -40 + 200 * std::sin(M_PI / 9.0), 0));
  aRight.Compute(aViewer, anObject);
  aNarrow.Compute(aViewer, anObject);
  const quorvane::handle<Tavrix_AngularSegments> aRightSegments =
    quorvane::handle<Tavrix_AngularSegments>::DownCast(aRight.Segments);
  const quorvane::handle<Tavrix_AngularSegments> aNarrowSegments =
    quorvane::handle<Tavrix_AngularSegments>::DownCast(aNarrow.Segments);
  EXPECT_EQ(1, aRightSegments->HorizontalTextPlacement());
  EXPECT_FALSE(aRightSegments->IsArrowsOutside());
  EXPECT_EQ(2, aNarrowSegments->HorizontalTextPlacement());
  EXPECT_TRUE(aNarrowSegments->IsArrowsOutside());

  Image_PixMap anImage;
  ASSERT_TRUE(aViewer.Dump(anImage));
  KeepPicture(anImage, "angular-dimensions.png");

  for (const Dimension* aDim : {&aRight, &aNarrow})
  {
    const quorvane::handle<Tavrix_AngularSegments> aSeg = quorvane::handle<Tavrix_AngularSegments>::DownCast(aDim->Segments);
    const gp_Pnt& aCentre = aSeg->Center();
    const double aRadius = aSeg->Flyout();
    // The vertex, the arc's ends where the arrows sit and a point well
    // inside the arc lie on drawn pixels.
    const gp_Dir aMiddle(aSeg->FirstDirection().XYZ() + aSeg->SecondDirection().XYZ());
    const gp_Dir aQuarter(aSeg->FirstDirection().XYZ() + aMiddle.XYZ());
    for (const gp_Dir& aDir : {aSeg->FirstDirection(), aSeg->SecondDirection(), aQuarter})
    {
      const gp_Pnt aPoint = aCentre.Translated(gp_Vec(aDir) * aRadius);
      EXPECT_TRUE(Near(anImage, Column(aPoint.X()), Row(aPoint.Y()), 2, isLit)) << aPoint.X() << " " << aPoint.Y();
    }
    EXPECT_TRUE(Near(anImage, Column(aCentre.X()), Row(aCentre.Y()), 2, isLit));
    // The value is inked inside its frame, which turns with the arc.
    EXPECT_GT(inkInFrame(anImage, *aDim->Label->BoundingRect()), 40);
  }
  // The narrow one's continuation runs past its first side to the text.
  const gp_Pnt anEnd = aNarrowSegments->PlaceText();
  EXPECT_TRUE(Near(anImage, Column(anEnd.X()), Row(anEnd.Y()), 2, isLit)) << anEnd.X() << " " << anEnd.Y();
}

TEST(Tavrix_DimensionDrawing, BadInputsDrawWithoutFault)
{
  // Hostile texts and sizes: each dimension is laid out and drawn, or
  // refused with a message, without a fault or a long wait.
  Viewer aViewer(THE_WIDTH, THE_HEIGHT);
  ASSERT_TRUE(aViewer.IsValid());
  LookDownZLarge(aViewer);
  quorvane::handle<AIS_InteractiveObject> anObject = new EmptyObject();
  std::string aLines;
  for (int i = 0; i < 100000; ++i)
    aLines += "x\n";
  const std::string aMegabyte(1 << 20, 'W');
  struct Row
  {
    const char* Name;
    std::string Modifier;
    double ArrowLength;
    float Padding;
    double FontHeight;
    gp_Pnt Second;
  };
  const Row aRows[] = {
    {"invalid UTF-8", "\xC3(\xFF\xFE\xBF", 10.0, 2.0f, 20.0, gp_Pnt(100, 0, 0)},
    {"a megabyte", aMegabyte, 10.0, 2.0f, 20.0, gp_Pnt(100, 0, 0)},
    {"100,000 lines", aLines, 10.0, 2.0f, 20.0, gp_Pnt(100, 0, 0)},
    {"no arrow", "", 0.0, 2.0f, 20.0, gp_Pnt(100, 0, 0)},
    {"negative arrow and padding", "", -10.0, -5.0f, 20.0, gp_Pnt(100, 0, 0)},
    {"no text height", "", 10.0, 2.0f, 0.0, gp_Pnt(100, 0, 0)},
    {"huge coordinates", "", 10.0, 2.0f, 20.0, gp_Pnt(1e300, 0, 0)},
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    quorvane::handle<Tavrix_Parameters> aShared = new Tavrix_Parameters(72);
    aShared->SetFont("DejaVu Sans");
    aShared->SetFontHeight(aRow.FontHeight);
    aShared->Drawer()->ArrowAspect()->SetLength(aRow.ArrowLength);
    Dimension aDim(aShared, gp_Pnt(-100, 0, 0), aRow.Second, 200.0);
    aDim.Label->AddModifier(TCollection_ExtendedString(aRow.Modifier.c_str(), true));
    aDim.Label->SetPadding(aRow.Padding);
    aDim.Compute(aViewer, anObject);
    // The kernel's text element formats a whole megabyte when drawn: that
    // row stops at the computed presentation.
    if (aRow.Modifier.size() < aMegabyte.size())
    {
      Image_PixMap anImage;
      EXPECT_TRUE(aViewer.Dump(anImage));
    }
    aViewer.Structures.back()->Erase();
    aViewer.Structures.pop_back();
  }
}
