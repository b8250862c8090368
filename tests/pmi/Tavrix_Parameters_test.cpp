// The shared PMI settings: drawer defaults, the one text manager and its
// kind, text height and resolution changes.
#include <Standard_ConstructionError.hxx>
#include <Tavrix_BRepTextManager.h>
#include <Tavrix_FTTextManager.h>
#include <Tavrix_Parameters.h>

#include <gtest/gtest.h>

#include <functional>

namespace
{
  const Quantity_Color THE_WHITE_SMOKE(Quantity_NameOfColor(502));

  //! The message of the construction error theFunc raises, empty when none.
  std::string constructionError(const std::function<void()>& theFunc)
  {
    try
    {
      theFunc();
    }
    catch (const Standard_ConstructionError& theError)
    {
      return theError.GetMessageString();
    }
    return std::string();
  }
}

TEST(Tavrix_Parameters, DefaultIsOneInstanceWithThePmiLook)
{
  const quorvane::handle<Tavrix_Parameters>& aDefault = Tavrix_Parameters::Default();
  ASSERT_FALSE(aDefault.IsNull());
  EXPECT_EQ(aDefault.get(), Tavrix_Parameters::Default().get());

  const quorvane::handle<Prs3d_Drawer>& aDrawer = aDefault->Drawer();
  EXPECT_DOUBLE_EQ(30.0, aDrawer->ArrowAspect()->Length());
  EXPECT_TRUE(aDrawer->ArrowAspect()->Aspect()->Color().IsEqual(THE_WHITE_SMOKE));
  EXPECT_EQ(Aspect_TOM_BALL, aDrawer->PointAspect()->Aspect()->Type());
  EXPECT_TRUE(aDrawer->PointAspect()->Aspect()->Color().IsEqual(THE_WHITE_SMOKE));
  EXPECT_DOUBLE_EQ(1.0, aDrawer->PointAspect()->Aspect()->Scale());
  EXPECT_TRUE(aDrawer->ShadingAspect()->Color().IsEqual(THE_WHITE_SMOKE));
  EXPECT_EQ(Aspect_IS_EMPTY, aDrawer->ShadingAspect()->Aspect()->InteriorStyle());
  EXPECT_DOUBLE_EQ(40.0, aDrawer->TextAspect()->Height());
  EXPECT_TRUE(aDrawer->TextAspect()->Aspect()->Color().IsEqual(THE_WHITE_SMOKE));
  EXPECT_EQ(TCollection_AsciiString("Y14.5M-2009"), aDefault->Font());
  EXPECT_EQ(Font_FontAspect_Regular, aDrawer->TextAspect()->Aspect()->TextFontAspect());
  EXPECT_TRUE(aDrawer->LineAspect()->Aspect()->Color().IsEqual(THE_WHITE_SMOKE));
  EXPECT_EQ(Aspect_TOL_SOLID, aDrawer->LineAspect()->Aspect()->Type());
  EXPECT_EQ(0xFFFF, aDrawer->LineAspect()->Aspect()->LinePattern());
  EXPECT_DOUBLE_EQ(1.0, aDrawer->LineAspect()->Aspect()->Width());

  ASSERT_FALSE(aDefault->TextManager().IsNull());
  EXPECT_TRUE(aDefault->TextManager()->IsKind(QRV_TYPE(Tavrix_FTTextManager)));
  EXPECT_EQ(72u, aDefault->TextManager()->Resolution());
  EXPECT_EQ(72u, aDefault->Resolution());
  EXPECT_TRUE(aDefault->IsFlipping());
  EXPECT_DOUBLE_EQ(1.0, aDefault->LengthScaleFactor());
}

TEST(Tavrix_Parameters, GivenDrawerKeepsItsAspects)
{
  quorvane::handle<Prs3d_Drawer> aDrawer = new Prs3d_Drawer();
  quorvane::handle<Prs3d_TextAspect> aText = new Prs3d_TextAspect();
  aText->SetHeight(18.0);
  aText->SetColor(Quantity_NOC_RED);
  aText->SetFont("DejaVu Sans");
  aDrawer->SetTextAspect(aText);
  aDrawer->SetArrowAspect(new Prs3d_ArrowAspect(0.3, 12.0));

  Tavrix_Parameters aParams(aDrawer, 96);
  EXPECT_EQ(aDrawer.get(), aParams.Drawer().get());
  EXPECT_DOUBLE_EQ(18.0, aText->Height());
  EXPECT_TRUE(aText->Aspect()->Color().IsEqual(Quantity_NOC_RED));
  EXPECT_EQ(TCollection_AsciiString("DejaVu Sans"), aParams.Font());
  EXPECT_DOUBLE_EQ(12.0, aDrawer->ArrowAspect()->Length());
  EXPECT_EQ(aText.get(), aParams.TextManager()->TextAspect().get());
  EXPECT_EQ(96u, aParams.TextManager()->Resolution());

  // Resetting writes the PMI look into the same aspects.
  aParams.ResetDrawer();
  EXPECT_EQ(aText.get(), aDrawer->TextAspect().get());
  EXPECT_DOUBLE_EQ(40.0, aText->Height());
  EXPECT_DOUBLE_EQ(30.0, aDrawer->ArrowAspect()->Length());
  EXPECT_EQ(TCollection_AsciiString("Y14.5M-2009"), aParams.Font());
}

TEST(Tavrix_Parameters, BadDrawersRaiseBeforeAnyFontRegistration)
{
  EXPECT_EQ("Invalid drawer in Tavrix parameters.",
            constructionError([] { Tavrix_Parameters aParams(quorvane::handle<Prs3d_Drawer>(), 72); }));

  // A drawer always falls back on a default text aspect; what can be missing is its text attributes.
  quorvane::handle<Prs3d_Drawer> aDrawer = new Prs3d_Drawer();
  quorvane::handle<Prs3d_TextAspect> aText = new Prs3d_TextAspect();
  aText->SetAspect(quorvane::handle<Graphic3d_AspectText3d>());
  aDrawer->SetTextAspect(aText);
  testing::internal::CaptureStderr();
  EXPECT_EQ("Invalid text attributes in Tavrix parameters.",
            constructionError([&] { Tavrix_Parameters aParams(aDrawer, 72); }));
  EXPECT_EQ("", testing::internal::GetCapturedStderr());

  Tavrix_Parameters aParams(72);
  const quorvane::handle<Prs3d_Drawer> aKept = aParams.Drawer();
  EXPECT_EQ("Invalid drawer in Tavrix parameters.",
            constructionError([&] { aParams.SetDrawer(quorvane::handle<Prs3d_Drawer>()); }));
  EXPECT_EQ("Invalid text attributes in Tavrix parameters.", constructionError([&] { aParams.SetDrawer(aDrawer); }));
  EXPECT_EQ(aKept.get(), aParams.Drawer().get());
}

TEST(Tavrix_Parameters, FontHeightChangesFromOneTenMillionth)
{
  struct Row
  {
    double Delta;
    bool IsChanged;
  };
  for (const Row& aRow : {Row{0.0, false}, Row{0.5e-7, false}, Row{-0.99e-7, false}, Row{1e-7, true},
                          Row{-1e-7, true}, Row{2.5, true}})
  {
    Tavrix_Parameters aParams(72);
    aParams.SetFont("DejaVu Sans");
    // The glyph manager sizes its font at every height it is given, so it shows whether it was touched.
    aParams.SetTypeOfText(Tavrix_TOTX_BRep);
    const quorvane::handle<Tavrix_BRepTextManager> aManager =
      quorvane::handle<Tavrix_BRepTextManager>::DownCast(aParams.TextManager());
    ASSERT_FALSE(aManager.IsNull());
    ASSERT_DOUBLE_EQ(40.0, aManager->Font().Size());

    const double aHeight = 40.0 + aRow.Delta;
    aParams.SetFontHeight(aHeight);
    const double anExpected = aRow.IsChanged ? aHeight : 40.0;
    EXPECT_EQ(anExpected, aParams.Drawer()->TextAspect()->Height()) << aRow.Delta;
    EXPECT_EQ(anExpected, aManager->Font().Size()) << aRow.Delta;
  }
}

TEST(Tavrix_Parameters, TextKindSwitchesOnlyToAnotherKind)
{
  Tavrix_Parameters aParams(72);
  aParams.SetFont("DejaVu Sans");
  const quorvane::handle<Tavrix_TextManager> aFreeType = aParams.TextManager();
  aParams.SetTypeOfText(Tavrix_TOTX_FreeType);
  EXPECT_EQ(aFreeType.get(), aParams.TextManager().get());

  aParams.SetTypeOfText(Tavrix_TOTX_BRep);
  const quorvane::handle<Tavrix_TextManager> aGlyphs = aParams.TextManager();
  EXPECT_TRUE(aGlyphs->IsKind(QRV_TYPE(Tavrix_BRepTextManager)));
  aParams.SetTypeOfText(Tavrix_TOTX_BRep);
  EXPECT_EQ(aGlyphs.get(), aParams.TextManager().get());
  aParams.SetTypeOfText(Tavrix_TypeOfText(2));
  EXPECT_EQ(aGlyphs.get(), aParams.TextManager().get());
  // Glyph text measures in model units: 40 units per em at 72 dpi.
  EXPECT_NEAR(40.0 * 2384.0 / 2048.0, aParams.TextManager()->LineSpacing(), 1e-3);

  aParams.SetResolution(144);
  aParams.SetTypeOfText(Tavrix_TOTX_FreeType);
  const quorvane::handle<Tavrix_FTTextManager> aNew = quorvane::handle<Tavrix_FTTextManager>::DownCast(aParams.TextManager());
  ASSERT_FALSE(aNew.IsNull());
  EXPECT_NE(aFreeType.get(), aNew.get());
  EXPECT_EQ(144u, aNew->Resolution());
  EXPECT_EQ(aParams.Drawer()->TextAspect().get(), aNew->TextAspect().get());
  EXPECT_EQ(40u, aNew->Font().PointSize());
}

TEST(Tavrix_Parameters, ResolutionReachesTheManagerWhenTextParametersChange)
{
  Tavrix_Parameters aParams(72);
  aParams.SetFont("DejaVu Sans");
  const NCollection_Utf8String aText("25.4");
  const float aWidth72 = aParams.TextManager()->Width(aText);
  ASSERT_GT(aWidth72, 0.0f);

  aParams.SetResolution(96);
  EXPECT_EQ(96u, aParams.Resolution());
  EXPECT_EQ(72u, aParams.TextManager()->Resolution());
  EXPECT_EQ(aWidth72, aParams.TextManager()->Width(aText));

  aParams.OnTextParametersChanged();
  EXPECT_EQ(96u, aParams.TextManager()->Resolution());
  EXPECT_NEAR(aWidth72 * 96.0 / 72.0, aParams.TextManager()->Width(aText), 2.0);

  // A new drawer brings its own text aspect to the manager.
  quorvane::handle<Prs3d_Drawer> aDrawer = new Prs3d_Drawer();
  aDrawer->SetTextAspect(new Prs3d_TextAspect());
  aDrawer->TextAspect()->SetFont("DejaVu Serif");
  aDrawer->TextAspect()->SetHeight(20.0);
  aParams.SetDrawer(aDrawer);
  EXPECT_EQ(aDrawer->TextAspect().get(), aParams.TextManager()->TextAspect().get());
  EXPECT_EQ(20u, quorvane::handle<Tavrix_FTTextManager>::DownCast(aParams.TextManager())->Font().PointSize());

  aParams.ResetFont();
  EXPECT_EQ(TCollection_AsciiString("Y14.5M-2009"), aParams.Font());
  aParams.SetLengthScaleFactor(-25.4);
  EXPECT_DOUBLE_EQ(-25.4, aParams.LengthScaleFactor());
}
