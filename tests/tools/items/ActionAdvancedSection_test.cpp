// The advanced section tool on the real item: the slider's range and the
// position from the scene box, the slab and hull planes, the position taken
// from a plane, the section made and cleared on a generated plate-and-
// stiffener structure, and a model without thickness refused.

#include <CmdAppFixture.h>

#include <ActionAdvancedSection.h>
#include <ClippingConfig.h>
#include <Interface_Static.hxx>
#include <PmiController.h>
#include <PmiTempAnnotation.h>

#include <MeasureTool.h>

#include <QSignalSpy>

namespace
{
  class ActionAdvancedSectionTest : public CmdAppFixture
  {
  protected:
    void SetUp() override
    {
      CmdAppFixture::SetUp();
      mySplit = Interface_Static::IVal("read.gmsh.splitsubmeshes");
      Interface_Static::SetIVal("read.gmsh.splitsubmeshes", 1);
      myTool.reset(new ActionAdvancedSection());
      myTool->setZelvora(&Zel());
    }

    void TearDown() override
    {
      myTool.reset();
      Interface_Static::SetIVal("read.gmsh.splitsubmeshes", mySplit);
      if (!Zel().Pmi().IsNull())
        PmiTempAnnotation::ClearTemporary(*Zel().Pmi(), Context());
      CmdAppFixture::TearDown();
    }

    const quorvane::handle<ClippingConfig>& clip() { return Zel().ClippingConfiguration(); }
    double planeX(int theIndex) { return clip()->Plane(theIndex)->ToPlane().Location().X(); }

    int mySplit = 0;
    std::unique_ptr<ActionAdvancedSection> myTool;
  };
} // namespace

TEST_F(ActionAdvancedSectionTest, RangeFromTheSceneBox)
{
  struct Case
  {
    double Min, Max, Lower, Upper, Position;
  };
  const Case THE_CASES[] = {{-12.3, 45.6, -13.0, 46.0, 16.65}, {0.0, 0.0, 0.0, 0.0, 0.0}};
  for (const Case& aCase : THE_CASES)
  {
    Bnd_Box aBox;
    if (aCase.Max > aCase.Min)
    {
      aBox.Add(gp_Pnt(aCase.Min, -1.0, -1.0));
      aBox.Add(gp_Pnt(aCase.Max, 1.0, 1.0));
    }
    clip()->SetSceneBndBox(aBox);
    clip()->SetNbPlanes(0, false);
    myTool->initData();
    EXPECT_DOUBLE_EQ(myTool->parameterXLower(), aCase.Lower);
    EXPECT_DOUBLE_EQ(myTool->parameterXUpper(), aCase.Upper);
    EXPECT_NEAR(myTool->paramX(), aCase.Position, 1e-12);
    ASSERT_EQ(clip()->NbPlanes(), 1);
    EXPECT_TRUE(clip()->Plane(0)->ToPlane().Axis().Direction().IsParallel(gp::DX(), 1e-12));
    myTool->resetData();
    EXPECT_EQ(clip()->NbPlanes(), 0);
  }
}

// A plane of normal (0,-1,0) is replaced by one across X; one of normal
// (-1,0,0) is kept and gives the position.
TEST_F(ActionAdvancedSectionTest, OpeningKeepsOnlyPlanesAcrossX)
{
  Bnd_Box aBox;
  aBox.Add(gp_Pnt(0.0, 0.0, 0.0));
  aBox.Add(gp_Pnt(1000.0, 100.0, 100.0));
  clip()->SetSceneBndBox(aBox);
  clip()->SetDirection(gp_Dir(0.0, -1.0, 0.0));
  myTool->initData();
  ASSERT_EQ(clip()->NbPlanes(), 1);
  EXPECT_TRUE(clip()->Plane(0)->ToPlane().Axis().Direction().IsParallel(gp::DX(), 1e-12));
  myTool->resetData();

  clip()->SetDirection(gp_Dir(-1.0, 0.0, 0.0));
  clip()->Plane(0)->SetEquation(gp_Pln(gp_Pnt(300.0, 0.0, 0.0), gp_Dir(-1.0, 0.0, 0.0)));
  QSignalSpy anExternal(myTool.get(), &ActionAdvancedSection::paramXChangedExternal);
  myTool->initData();
  EXPECT_EQ(anExternal.count(), 1);
  // in slab mode the first plane sits half a slab before the position
  EXPECT_NEAR(myTool->paramX(), 300.0 + ActionAdvancedSection::planeShift(), 1e-9);
}

// Slab and hull planes, a plane dragged, the section made and cleared on
// the generated structure; closing removes the planes and keeps the section.
TEST_F(ActionAdvancedSectionTest, SlabHullAndSectionOnAPlateStructure)
{
  ASSERT_TRUE(Import(QString::fromUtf8(ZELVORA_TEST_DATA) + "/section/plate_structure.msh"));
  myTool->initData();
  EXPECT_TRUE(myTool->isReadyToCreate());
  const double aShift = ActionAdvancedSection::planeShift();
  EXPECT_NEAR(aShift, 100.0 * MeasureTool::UnitsFactor(), 1e-9);

  myTool->SetParameterX(15000.0);
  ASSERT_EQ(clip()->NbPlanes(), 2);
  EXPECT_NEAR(planeX(1) - planeX(0), 2.0 * aShift, 1e-9);
  EXPECT_NEAR((planeX(0) + planeX(1)) * 0.5, 15000.0, 1e-9);
  EXPECT_TRUE(clip()->myToMoveTogether);

  // writing 0.5 switches hull mode on: one plane at the position
  myTool->setProperty("toShowHull", 0.5);
  EXPECT_EQ(myTool->toShowHull(), 1.0);
  ASSERT_EQ(clip()->NbPlanes(), 1);
  EXPECT_NEAR(planeX(0), 15000.0, 1e-9);
  EXPECT_FALSE(clip()->myToMoveTogether);
  myTool->setProperty("toShowHull", 0.0);
  ASSERT_EQ(clip()->NbPlanes(), 2);

  // hidden planes cannot be dragged
  myTool->setProperty("isVisiblePlane", 0.0);
  EXPECT_TRUE(Zel().ClippingPresentation()->myToHide);
  myTool->setProperty("isVisiblePlane", 1.0);
  EXPECT_FALSE(Zel().ClippingPresentation()->myToHide);

  Frame(); // the view takes the planes when it draws
  myTool->onApply();
  EXPECT_TRUE(myTool->lastError().isEmpty());
  const int aNbAnnotations = Zel().Pmi()->myTempPresentations.Extent();
  EXPECT_GT(aNbAnnotations, 0);
  myTool->onClear();
  EXPECT_EQ(Zel().Pmi()->myTempPresentations.Extent(), 0);

  myTool->onApply();
  myTool->cancel();
  EXPECT_EQ(clip()->NbPlanes(), 0);
  EXPECT_EQ(Zel().Pmi()->myTempPresentations.Extent(), aNbAnnotations) << "closing keeps the section";

  // without a clipping plane in the view: an error in place, no section
  PmiTempAnnotation::ClearTemporary(*Zel().Pmi(), Context());
  Frame();
  myTool->onApply();
  EXPECT_FALSE(myTool->lastError().isEmpty());
  EXPECT_EQ(Zel().Pmi()->myTempPresentations.Extent(), 0);
}

TEST_F(ActionAdvancedSectionTest, ModelWithoutThicknessIsNotReady)
{
  ASSERT_TRUE(ImportSample("stl/round.stl"));
  IETest::MessageRecorder aMessages;
  QSignalSpy aReady(myTool.get(), &ActionBase::readyChanged);
  myTool->initData();
  EXPECT_FALSE(myTool->property("ready").toBool());
  EXPECT_GE(aReady.count(), 1);
  EXPECT_EQ(aMessages.Count("Advanced Section error: 'Thickness' elemental property is undefined within the Document!",
                            Message_Fail),
            1);
}
