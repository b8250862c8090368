// The annotation mark: one point drawn above everything, never picked.

#include "VelkViewer_TestTools.h"

#include <AnnMarkPrs.h>

#include <Graphic3d_AspectMarker3d.hxx>
#include <Image_AlienPixMap.hxx>
#include <Prs3d_PointAspect.hxx>
#include <SelectMgr_ViewerSelector.hxx>
#include <V3d_View.hxx>

#include <gtest/gtest.h>

#include <cfloat>

using VelkViewer_TestTools::HeadlessView;
using VelkViewer_TestTools::MakeSquareOwner;
using OffscreenViewer = VelkViewer_TestTools::OffscreenViewer;

TEST(AnnMarkPrs, OnePointInTheTopmostLayer)
{
  const struct
  {
    const char* Name;
    gp_Pnt Position;
    gp_Pnt Drawn;
  } aCases[] = {{"at the origin by default", gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 0)},
                {"placed", gp_Pnt(1.5, -2, 30), gp_Pnt(1.5, -2, 30)},
                {"beyond single precision", gp_Pnt(-1e300, 1e300, 4), gp_Pnt(-FLT_MAX, FLT_MAX, 4)}};
  for (const auto& aCase : aCases)
  {
    HeadlessView aView;
    quorvane::handle<AnnMarkPrs> aMark = new AnnMarkPrs();
    EXPECT_EQ(Graphic3d_ZLayerId_Topmost, aMark->ZLayer()) << aCase.Name;
    EXPECT_EQ(0, aMark->DisplayMode()) << aCase.Name;
    aMark->SetPosition(aCase.Position);
    aView.Context->Display(aMark, Standard_False);

    const quorvane::handle<Prs3d_Presentation> aPrs = aMark->Presentation();
    ASSERT_FALSE(aPrs.IsNull()) << aCase.Name;
    EXPECT_EQ(Graphic3d_DisplayPriority_Topmost, aPrs->DisplayPriority()) << aCase.Name;
    ASSERT_EQ(1, aPrs->NumberOfGroups()) << aCase.Name;
    const quorvane::handle<Graphic3d_Group>& aGroup = aPrs->Groups().First();
    EXPECT_EQ(aMark->Attributes()->PointAspect()->Aspect(), aGroup->Aspects()) << aCase.Name;
    ASSERT_EQ(1, aGroup->NbArrays()) << aCase.Name;
    for (Graphic3d_Group::SequenceOfElements::Iterator anIter(aGroup->Elements()); anIter.More(); anIter.Next())
    {
      if (anIter.Value().Kind != Graphic3d_Group::ElementKind_Array)
        continue;
      EXPECT_EQ(Graphic3d_TOPA_POINTS, anIter.Value().ArrayType) << aCase.Name;
      ASSERT_EQ(1, anIter.Value().Attributes->NbElements) << aCase.Name;
      const Graphic3d_Vec3& aPos = *reinterpret_cast<const Graphic3d_Vec3*>(anIter.Value().Attributes->AttributeValue(0, 0));
      EXPECT_TRUE(aCase.Drawn.IsEqual(gp_Pnt(aPos.x(), aPos.y(), aPos.z()), 0.0)) << aCase.Name;
    }

    // a new position after a redisplay: still one point
    aMark->SetPosition(gp_Pnt(7, 8, 9));
    aView.Context->Redisplay(aMark, Standard_False);
    EXPECT_EQ(1, aMark->Presentation()->NumberOfGroups()) << aCase.Name;
    EXPECT_EQ(1, aMark->Presentation()->Groups().First()->NbArrays()) << aCase.Name;

    aView.Context->MainSelector()->Pick(100, 50, aView.View);
    EXPECT_EQ(0, aView.Context->MainSelector()->NbPicked()) << aCase.Name;
  }
}

TEST_F(OffscreenViewer, AnnotationMarkOverThePartInFront)
{
  // the mark lies behind a red square that covers it, and is drawn all the same
  const quorvane::handle<VelkContext>& aCtx = myViewer->Context();
  aCtx->SetDisplayMode(3, Standard_False);
  aCtx->SetMaxTrisInPart(0);
  aCtx->EntityDisplay(MakeSquareOwner(gp_Pnt(0, 0, 10), 50.0));
  aCtx->PendingUpdatePerform();
  quorvane::handle<AnnMarkPrs> aMark = new AnnMarkPrs();
  aMark->SetPosition(gp_Pnt(0, 0, -10));
  aMark->Attributes()->SetPointAspect(new Prs3d_PointAspect(Aspect_TOM_POINT, Quantity_NOC_GREEN, 4.0));
  aCtx->Display(aMark, Standard_False);
  myViewer->setTrihedronVisible(VelkViewer::ViewCubeMode_None);

  const quorvane::handle<V3d_View>& aView = myViewer->View();
  aView->Camera()->SetEyeAndCenter(gp_Pnt(0, 0, 100), gp_Pnt(0, 0, 0));
  aView->Camera()->SetUp(gp_Dir(0, 1, 0));
  aView->Camera()->SetScale(240.0);
  Image_AlienPixMap anImage;
  ASSERT_TRUE(aView->ToPixMap(anImage, 320, 240));
  const OpenGl_TestViewer::Rgba aCentre = OpenGl_TestViewer::PixelAt(anImage, 160, 120);
  EXPECT_TRUE(aCentre.G > 200 && aCentre.R < 60) << aCentre.R << " " << aCentre.G << " " << aCentre.B;
  const OpenGl_TestViewer::Rgba aBeside = OpenGl_TestViewer::PixelAt(anImage, 160 + 20, 120);
  EXPECT_TRUE(aBeside.R > 100 && aBeside.G < 60) << aBeside.R << " " << aBeside.G << " " << aBeside.B;
}
