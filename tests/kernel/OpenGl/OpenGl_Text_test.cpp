// Texts drawn by the OpenGL driver off-screen (llvmpipe, DejaVu only), read
// back and compared with the layout FreeType gives on the CPU.
#include "../Visualization/Font_TestFonts.hxx"
#include "OpenGl_Text_TestDriver.hxx"

#include <Aspect_NeutralWindow.hxx>
#include <Graphic3d_ArrayOfTriangles.hxx>
#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_AspectText3d.hxx>
#include <Graphic3d_Group.hxx>
#include <Graphic3d_Structure.hxx>
#include <Image_PixMap.hxx>
#include <Message.hxx>
#include <Message_Printer.hxx>
#include <OpenGl_Context.hxx>
#include <OpenGl_Text.hxx>
#include <TCollection_ExtendedString.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>

namespace
{
  const Standard_Integer THE_WIDTH = 320;
  const Standard_Integer THE_HEIGHT = 240;

  //! An off-screen view of 320 x 240 pixels with a black background, an
  //! orthographic camera looking down -Z at the origin (the origin is the
  //! centre pixel), and structures holding texts.
  class TextScene : public ::testing::Test
  {
  protected:
    void SetUp() override
    {
      myDriver = OpenGl_Text_TestDriver::Make();
      if (myDriver.IsNull())
        GTEST_SKIP() << "the driver's context is not built in this tree yet";
      ASSERT_FALSE(myDriver->GetSharedContext().IsNull()) << "no OpenGL 3.3 context";
      myViewer = new V3d_Viewer(myDriver);
      myView = myViewer->CreateView();
      myView->SetWindow(new Aspect_NeutralWindow(THE_WIDTH, THE_HEIGHT));
      myView->SetBackgroundColor(Quantity_Color(Quantity_NOC_BLACK));
      myView->SetAt(0.0, 0.0, 0.0);
      myView->SetEye(0.0, 0.0, 100.0);
      myView->SetUp(0.0, 1.0, 0.0);
      myView->SetSize(320.0); // one model unit per pixel
    }

    void TearDown() override
    {
      if (!myView.IsNull())
        myView->Remove();
    }

    //! A structure with one text in an aspect of the given font and colour.
    quorvane::handle<Graphic3d_Text> addText(const char* theText, Standard_ShortReal theHeight,
                                             const quorvane::handle<Graphic3d_AspectText3d>& theAspect,
                                             const gp_Pnt& thePosition = gp::Origin())
    {
      quorvane::handle<Graphic3d_Structure> aStruct = new Graphic3d_Structure(myViewer->StructureManager());
      quorvane::handle<Graphic3d_Text> aText = new Graphic3d_Text(theHeight);
      aText->SetText(theText);
      aText->SetPosition(thePosition);
      quorvane::handle<Graphic3d_Group> aGroup = aStruct->NewGroup();
      aGroup->SetPrimitivesAspect(theAspect);
      aGroup->AddText(aText);
      aStruct->Display();
      myStructures.push_back(aStruct);
      return aText;
    }

    static quorvane::handle<Graphic3d_AspectText3d> aspect(const char* theFont = "DejaVu Sans",
                                                           Quantity_NameOfColor theColor = Quantity_NOC_WHITE)
    {
      quorvane::handle<Graphic3d_AspectText3d> anAspect = new Graphic3d_AspectText3d();
      anAspect->SetFont(theFont);
      anAspect->SetColor(Quantity_Color(theColor));
      return anAspect;
    }

    //! The view's pixels, read back.
    void dump(Image_PixMap& theImage)
    {
      myView->Redraw();
      ASSERT_TRUE(myView->ToPixMap(theImage, THE_WIDTH, THE_HEIGHT, Graphic3d_BT_RGB));
      ASSERT_EQ(theImage.SizeX(), Standard_Size(THE_WIDTH));
      ASSERT_EQ(theImage.SizeY(), Standard_Size(THE_HEIGHT));
    }

    //! Box (pixel edges, y up from the bottom of the view) of the pixels whose
    //! colour passes theTest; Left > Right when there is none.
    template <class Test>
    static Font_Rect inkBox(const Image_PixMap& theImage, Test theTest)
    {
      Font_Rect aBox;
      aBox.Left = aBox.Bottom = 1e9f;
      aBox.Right = aBox.Top = -1e9f;
      for (Standard_Size aRow = 0; aRow < theImage.SizeY(); ++aRow)
      {
        for (Standard_Size aCol = 0; aCol < theImage.SizeX(); ++aCol)
        {
          const Standard_Byte* aPixel = theImage.RawValue(aRow, aCol);
          if (!theTest(aPixel))
            continue;
          const float aY = float(theImage.SizeY() - aRow); // top edge of the pixel, y up
          aBox.Left = std::min(aBox.Left, float(aCol));
          aBox.Right = std::max(aBox.Right, float(aCol + 1));
          aBox.Top = std::max(aBox.Top, aY);
          aBox.Bottom = std::min(aBox.Bottom, aY - 1.0f);
        }
      }
      return aBox;
    }

    static bool isLit(const Standard_Byte* thePixel) { return thePixel[0] > 60 || thePixel[1] > 60 || thePixel[2] > 60; }

  protected:
    quorvane::handle<OpenGl_GraphicDriver> myDriver;
    quorvane::handle<V3d_Viewer> myViewer;
    quorvane::handle<V3d_View> myView;
    std::vector<quorvane::handle<Graphic3d_Structure>> myStructures;
  };
}

TEST_F(TextScene, DrawnTextsMatchTheCpuLayout)
{
  const quorvane::handle<Font_FTFont> aFont = Font_TestFonts::Make("DejaVu Sans", 24);
  ASSERT_FALSE(aFont.IsNull());
  const char* aString = "Hello, Text 42\nsecond line";
  for (int anAlignX = Graphic3d_HTA_LEFT; anAlignX <= Graphic3d_HTA_RIGHT; ++anAlignX)
  {
    for (int anAlignY = Graphic3d_VTA_BOTTOM; anAlignY <= Graphic3d_VTA_TOPFIRSTLINE; ++anAlignY)
    {
      SCOPED_TRACE(std::to_string(anAlignX) + "/" + std::to_string(anAlignY));
      for (const auto& aStruct : myStructures)
        aStruct->Erase();
      myStructures.clear();
      quorvane::handle<Graphic3d_Text> aText = addText(aString, 24.0f, aspect());
      aText->SetHorizontalAlignment(Graphic3d_HorizontalTextAlignment(anAlignX));
      aText->SetVerticalAlignment(Graphic3d_VerticalTextAlignment(anAlignY));

      Image_PixMap anImage;
      dump(anImage);
      const Font_Rect aDrawn = inkBox(anImage, isLit);

      Font_TextFormatter aFormatter;
      aFormatter.SetupAlignment(Graphic3d_HorizontalTextAlignment(anAlignX), Graphic3d_VerticalTextAlignment(anAlignY));
      aFormatter.Append(aString, *aFont);
      aFormatter.Format();
      Font_Rect anExpected = Font_TestFonts::InkBox(aFormatter, *aFont);
      Font_Rect aBox;
      aFormatter.BndBox(aBox);
      // The anchor is the centre of the view.
      const float anX = 0.5f * THE_WIDTH, anY = 0.5f * THE_HEIGHT;
      EXPECT_NEAR(aDrawn.Left, anX + anExpected.Left, 2.0f);
      EXPECT_NEAR(aDrawn.Right, anX + anExpected.Right, 2.0f);
      EXPECT_NEAR(aDrawn.Top, anY + anExpected.Top, 2.0f);
      EXPECT_NEAR(aDrawn.Bottom, anY + anExpected.Bottom, 2.0f);
      // ... and the formatter's box bounds the drawn glyphs.
      EXPECT_GE(aDrawn.Left, anX + aBox.Left - 2.0f);
      EXPECT_LE(aDrawn.Right, anX + aBox.Right + 2.0f);
      EXPECT_LE(aDrawn.Top, anY + aBox.Top + 2.0f);
      EXPECT_GE(aDrawn.Bottom, anY + aBox.Bottom - 2.0f);
    }
  }
}

TEST_F(TextScene, ColourStyleAndDecoration)
{
  // A red square in front of the text's anchor (z = 10 is nearer the eye).
  quorvane::handle<Graphic3d_Structure> aWall = new Graphic3d_Structure(myViewer->StructureManager());
  quorvane::handle<Graphic3d_ArrayOfTriangles> aQuad = new Graphic3d_ArrayOfTriangles(6);
  for (const gp_Pnt& aPnt : { gp_Pnt(-40, -40, 10), gp_Pnt(40, -40, 10), gp_Pnt(40, 40, 10),
                              gp_Pnt(-40, -40, 10), gp_Pnt(40, 40, 10), gp_Pnt(-40, 40, 10) })
    aQuad->AddVertex(aPnt);
  quorvane::handle<Graphic3d_AspectFillArea3d> aFill = new Graphic3d_AspectFillArea3d();
  aFill->SetInteriorStyle(Aspect_IS_SOLID);
  aFill->SetShadingModel(Graphic3d_TOSM_UNLIT);
  aFill->SetInteriorColor(Quantity_Color(Quantity_NOC_RED));
  aWall->NewGroup()->SetGroupPrimitivesAspect(aFill);
  aWall->CurrentGroup()->AddPrimitiveArray(aQuad);
  aWall->Display();
  myStructures.push_back(aWall);

  auto isGreen = [](const Standard_Byte* thePixel) { return thePixel[1] > 100 && thePixel[0] < 100; };
  auto isBlue = [](const Standard_Byte* thePixel) { return thePixel[2] > 100 && thePixel[0] < 100 && thePixel[1] < 100; };

  // A normal text behind the wall is hidden; an annotation is drawn over it.
  quorvane::handle<Graphic3d_AspectText3d> aHidden = aspect("DejaVu Sans", Quantity_NOC_GREEN);
  addText("MMM", 20.0f, aHidden, gp_Pnt(-20, 0, 0));
  Image_PixMap anImage;
  dump(anImage);
  EXPECT_GT(inkBox(anImage, isGreen).Left, inkBox(anImage, isGreen).Right) << "hidden by the wall";

  aHidden->SetStyle(Aspect_TOST_ANNOTATION);
  myStructures.back()->CurrentGroup()->SynchronizeAspects();
  dump(anImage);
  EXPECT_LT(inkBox(anImage, isGreen).Left, inkBox(anImage, isGreen).Right) << "drawn over the wall";

  // A subtitle box in the subtitle colour surrounds the text.
  quorvane::handle<Graphic3d_AspectText3d> aSubtitle = aspect("DejaVu Sans", Quantity_NOC_WHITE);
  aSubtitle->SetDisplayType(Aspect_TODT_SUBTITLE);
  aSubtitle->SetColorSubTitle(Quantity_Color(Quantity_NOC_BLUE));
  addText("Boxed", 20.0f, aSubtitle, gp_Pnt(-150, -100, 0));
  dump(anImage);
  const Font_Rect aBlue = inkBox(anImage, isBlue);
  const Font_Rect aWhite = inkBox(anImage, [](const Standard_Byte* thePixel) {
    return thePixel[0] > 200 && thePixel[1] > 200 && thePixel[2] > 200;
  });
  ASSERT_LT(aBlue.Left, aBlue.Right);
  EXPECT_LT(aBlue.Left, aWhite.Left);
  EXPECT_GT(aBlue.Right, aWhite.Right);
  EXPECT_GT(aBlue.Top, aWhite.Top);
  EXPECT_LT(aBlue.Bottom, aWhite.Bottom);
}

TEST_F(TextScene, ZoomableTextsScaleWithTheView)
{
  quorvane::handle<Graphic3d_AspectText3d> anAspect = aspect();
  anAspect->SetTextZoomable(Standard_True);
  quorvane::handle<Graphic3d_Text> aText = addText("Zoom", 20.0f, anAspect);
  aText->SetHorizontalAlignment(Graphic3d_HTA_CENTER);
  aText->SetVerticalAlignment(Graphic3d_VTA_CENTER);
  Image_PixMap anImage;
  dump(anImage);
  const Font_Rect aNear = inkBox(anImage, isLit);
  myView->SetSize(640.0); // half the pixels per model unit
  dump(anImage);
  const Font_Rect aFar = inkBox(anImage, isLit);
  ASSERT_LT(aFar.Left, aFar.Right);
  EXPECT_NEAR(aFar.Width(), 0.5f * aNear.Width(), 0.1f * aNear.Width());
  EXPECT_NEAR(aFar.Height(), 0.5f * aNear.Height(), 0.15f * aNear.Height());

  // A pixel text keeps its size.
  anAspect->SetTextZoomable(Standard_False);
  myStructures.back()->CurrentGroup()->SynchronizeAspects();
  dump(anImage);
  const Font_Rect aPixelText = inkBox(anImage, isLit);
  myView->SetSize(320.0);
  dump(anImage);
  EXPECT_NEAR(inkBox(anImage, isLit).Width(), aPixelText.Width(), 1.0f);
}

TEST_F(TextScene, AngleAndAnchor)
{
  // Turned by 90 degrees about its anchor, a line of text stands upright above it.
  quorvane::handle<Graphic3d_AspectText3d> aTurned = aspect();
  aTurned->SetTextAngle(90.0);
  addText("Turned text", 20.0f, aTurned);
  Image_PixMap anImage;
  dump(anImage);
  const Font_Rect aBox = inkBox(anImage, isLit);
  ASSERT_LT(aBox.Left, aBox.Right);
  EXPECT_GT(aBox.Height(), 3.0f * aBox.Width());
  EXPECT_NEAR(aBox.Bottom, 0.5f * THE_HEIGHT, 3.0f);
  EXPECT_LE(aBox.Right, 0.5f * THE_WIDTH + 2.0f); // the line's cell ends at the anchor

  // Without its own anchor, a text still sits at its position in its structure.
  myStructures.back()->Erase();
  quorvane::handle<Graphic3d_Text> aText = addText("Placed", 20.0f, aspect(), gp_Pnt(-100, 60, 0));
  aText->SetOwnAnchorPoint(Standard_False);
  aText->SetOrientation(gp_Ax2(gp_Pnt(-100, 60, 0), gp::DZ(), gp::DX()));
  dump(anImage);
  EXPECT_NEAR(inkBox(anImage, isLit).Left, 0.5f * THE_WIDTH - 100.0f, 3.0f);
  EXPECT_NEAR(inkBox(anImage, isLit).Bottom, 0.5f * THE_HEIGHT + 60.0f, 6.0f);
}

TEST_F(TextScene, PlanarTextsReadLeftToRightFromBehind)
{
  quorvane::handle<Graphic3d_Structure> aStruct = new Graphic3d_Structure(myViewer->StructureManager());
  quorvane::handle<Graphic3d_Text> aText = new Graphic3d_Text(30.0f);
  aText->SetText("Fb");
  aText->SetOrientation(gp_Ax2(gp::Origin(), gp::DZ(), gp::DX()));
  aStruct->NewGroup()->SetPrimitivesAspect(aspect());
  aStruct->CurrentGroup()->AddText(aText);
  aStruct->Display();
  myStructures.push_back(aStruct);

  Image_PixMap aFront, aBack;
  dump(aFront);
  myView->SetEye(0.0, 0.0, -100.0); // behind the plane
  dump(aBack);
  const Font_Rect aFrontBox = inkBox(aFront, isLit), aBackBox = inkBox(aBack, isLit);
  ASSERT_LT(aFrontBox.Left, aFrontBox.Right);
  ASSERT_LT(aBackBox.Left, aBackBox.Right);
  EXPECT_NEAR(aFrontBox.Width(), aBackBox.Width(), 2.0f);
  // Read from behind, the "F" still comes first: the left half of the ink holds the F's long bar.
  auto aLeftHeavy = [](const Image_PixMap& theImage, const Font_Rect& theBox) {
    long aLeft = 0, aRight = 0;
    const float aMiddle = 0.5f * (theBox.Left + theBox.Right);
    for (Standard_Size aRow = 0; aRow < theImage.SizeY(); ++aRow)
      for (Standard_Size aCol = 0; aCol < theImage.SizeX(); ++aCol)
        if (isLit(theImage.RawValue(aRow, aCol)))
          (float(aCol) < aMiddle ? aLeft : aRight) += 1;
    return std::make_pair(aLeft, aRight);
  };
  const auto aFrontInk = aLeftHeavy(aFront, aFrontBox), aBackInk = aLeftHeavy(aBack, aBackBox);
  EXPECT_NEAR(double(aFrontInk.first), double(aBackInk.first), 0.15 * double(aFrontInk.first));
  EXPECT_NEAR(double(aFrontInk.second), double(aBackInk.second), 0.15 * double(aFrontInk.second));
}

// Texts the driver cannot draw as given draw what they can, each case in a
// view of its own (the huge text alone costs seconds a frame on a software
// rasteriser, and ctest runs the cases side by side).
TEST_F(TextScene, BadTextsDrawWhatTheyCan_MalformedUtf8)
{
  // Malformed UTF-8 draws replacement glyphs.
  addText("\xC3(\xFF\xFE", 24.0f, aspect());
  Image_PixMap anImage;
  dump(anImage);
  const Font_Rect aBox = inkBox(anImage, isLit);
  ASSERT_LT(aBox.Left, aBox.Right);
  EXPECT_GT(aBox.Width(), 40.0f); // four wide glyphs
}

TEST_F(TextScene, BadTextsDrawWhatTheyCan_HugeText)
{
  // A huge text: cut with one message, drawn, no crash.
  struct Counter : public Message_Printer
  {
    mutable std::atomic<int> Count { 0 };
    using Message_Printer::Send;
    void Send(const TCollection_ExtendedString& theText, const Message_Gravity, const Standard_Boolean) const override
    {
      if (TCollection_AsciiString(theText).Search("is cut") > 0)
        ++Count;
    }
  };
  const quorvane::handle<Counter> aCounter = new Counter();
  Message::DefaultMessenger()->AddPrinter(aCounter);
  addText(std::string(size_t(Font_TextFormatter::THE_MAX_SYMBOLS) + 5000, 'w').c_str(), 8.0f, aspect(), gp_Pnt(-150, -100, 0));
  Image_PixMap anImage;
  dump(anImage);
  dump(anImage);
  Message::DefaultMessenger()->RemovePrinter(aCounter);
  EXPECT_EQ(aCounter->Count.load(), 1);
  EXPECT_LT(inkBox(anImage, isLit).Bottom, 30.0f);
}

TEST_F(TextScene, BadTextsDrawWhatTheyCan_UnknownFont)
{
  // An unknown font falls back to an installed one.
  addText("fallback", 24.0f, aspect("No Such Font"), gp_Pnt(0, 80, 0));
  Image_PixMap anImage;
  dump(anImage);
  EXPECT_GT(inkBox(anImage, isLit).Top, 200.0f);
}

TEST_F(TextScene, TextSizeMeasuresWithTheFonts)
{
  Standard_ShortReal aWidth = 0.0f, anAscent = 0.0f, aDescent = 0.0f;
  // The driver's default font ("Courier") is DejaVu Sans Mono here: ten cells of 0.602 em.
  myDriver->TextSize(myView->View(), "0123456789", 20.0f, aWidth, anAscent, aDescent);
  EXPECT_NEAR(aWidth, 10.0f * 1233.0f / 2048.0f * 20.0f, 0.5f);
  EXPECT_NEAR(anAscent, 1901.0f / 2048.0f * 20.0f, 0.5f);
  EXPECT_NEAR(aDescent, 483.0f / 2048.0f * 20.0f, 0.5f);
  myDriver->TextSize(myView->View(), "two\nlines", 20.0f, aWidth, anAscent, aDescent);
  EXPECT_NEAR(anAscent, (1901.0f + 2384.0f) / 2048.0f * 20.0f, 0.5f);
}

TEST_F(TextScene, StatisticsOverlayShowsItsTextAndChart)
{
  Graphic3d_RenderingParams& aParams = myView->ChangeRenderingParams();
  aParams.ToShowStats = Standard_True;
  aParams.CollectedStats = Graphic3d_RenderingParams::PerfCounters_Basic;
  aParams.StatsNbFrames = 8;
  aParams.ChartSize = Graphic3d_Vec2i(80, 60); // right of the middle, labels included
  aParams.StatsMaxChartTime = 0.0005f;          // every frame takes longer: full bars
  aParams.StatsUpdateInterval = 0.001f;
  Image_PixMap anImage;
  for (int aFrame = 0; aFrame < 10; ++aFrame)
  {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    dump(anImage);
  }
  // Text in the upper left corner (white on a black shadow), the chart in the upper right.
  const Font_Rect aLeftInk = inkBox(anImage, [&anImage](const Standard_Byte* thePixel) {
    const size_t anOffset = size_t(thePixel - anImage.Data()) % anImage.SizeRowBytes();
    return anOffset / 3 < THE_WIDTH / 2 && thePixel[0] > 200 && thePixel[1] > 200 && thePixel[2] > 200;
  });
  ASSERT_LT(aLeftInk.Left, aLeftInk.Right);
  EXPECT_NEAR(aLeftInk.Left, 20.0f, 3.0f);
  EXPECT_NEAR(aLeftInk.Top, float(THE_HEIGHT) - 20.0f, 6.0f);
  // Bars are green, yellow or red by their frame's time, which the machine's load decides.
  const Font_Rect aChart = inkBox(anImage, [](const Standard_Byte* thePixel) {
    return thePixel[2] < 100 && (thePixel[0] > 100 || thePixel[1] > 100);
  });
  ASSERT_LT(aChart.Left, aChart.Right);
  EXPECT_NEAR(aChart.Right, float(THE_WIDTH) - 20.0f, 2.0f);
  EXPECT_NEAR(aChart.Top, float(THE_HEIGHT) - 20.0f, 2.0f);
  EXPECT_NEAR(aChart.Height(), 60.0f, 2.0f);
}
