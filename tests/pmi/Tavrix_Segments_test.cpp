// The segments base: its initial state, the base placement operations and
// the selection geometry turned into one sensitive group.
#include <Select3D_SensitiveSegment.hxx>
#include <Select3D_SensitiveTriangle.hxx>
#include <SelectMgr_SensitiveEntity.hxx>
#include <Tavrix_Segments.h>

#include <gtest/gtest.h>

namespace
{
  class NoLine : public Tavrix_Line
  {
  public:
    using Tavrix_Line::Tavrix_Line;
    bool IsEmpty() const override { return true; }
    void Compute(const quorvane::handle<AIS_InteractiveObject>&, const quorvane::handle<Graphic3d_Structure>&, int,
                 const quorvane::handle<Prs3d_Drawer>&, const gp_Ax2&, bool) override
    {
    }
    TopoDS_Shape BuildShape(const gp_Ax2&) override { return TopoDS_Shape(); }
    void Clear() override {}
  };

  class PlainSegments : public Tavrix_Segments
  {
  public:
    using Tavrix_Segments::Tavrix_Segments;
    bool IsValid() override { return true; }
    void Compute(const quorvane::handle<AIS_InteractiveObject>&, const quorvane::handle<PrsMgr_PresentationManager>&,
                 const quorvane::handle<Graphic3d_Structure>&, int) override
    {
    }
    TopoDS_Shape BuildShape(const quorvane::handle<AIS_InteractiveObject>&) override { return TopoDS_Shape(); }
    void RecalculateParams() override {}
    quorvane::handle<Tavrix_Line> MakeLine()
    {
      myLine = new NoLine(myLabel, this);
      return myLine;
    }
  };

  void fill(Tavrix_SelectionGeometry& theGeometry, int theSegments, int theTriangles)
  {
    for (int i = 0; i < theSegments; ++i)
      theGeometry.mySegments.Append({gp_Pnt(i, 0, 0), gp_Pnt(i, 1, 0)});
    for (int i = 0; i < theTriangles; ++i)
      theGeometry.myTriangles.Append({gp_Pnt(i, 0, 1), gp_Pnt(i + 1, 0, 1), gp_Pnt(i, 1, 1)});
  }
}

TEST(Tavrix_Segments, NewSegmentsAndBaseOperations)
{
  quorvane::handle<Tavrix_PrsBaseParameters> aSettings = new Tavrix_PrsBaseParameters(false);
  aSettings->myPlane = gp_Ax2(gp_Pnt(1, 2, 3), gp::DY(), gp::DZ());
  quorvane::handle<PlainSegments> aSegments = new PlainSegments(aSettings, quorvane::handle<Tavrix_Label>(), true);
  EXPECT_TRUE(aSegments->IsShapeMode());
  EXPECT_TRUE(aSegments->Plane().Location().IsEqual(gp::Origin(), 0.0));
  EXPECT_TRUE(aSegments->Plane().Direction().IsEqual(gp::DZ(), 0.0));
  EXPECT_TRUE(aSegments->Plane().XDirection().IsEqual(gp::DX(), 0.0));
  ASSERT_FALSE(aSegments->SelectionGeometry().IsNull());
  EXPECT_TRUE(aSegments->SelectionGeometry()->IsEmpty());
  EXPECT_TRUE(aSegments->SensitiveGroup().IsNull());
  EXPECT_TRUE(aSegments->Line().IsNull());

  EXPECT_TRUE(aSegments->LocateText(gp_Pnt(4, 5, 6)).IsEqual(gp_Pnt(4, 5, 6), 0.0));
  gp_Ax2 anAxes;
  aSegments->PlaceText(anAxes);
  EXPECT_TRUE(anAxes.Location().IsEqual(gp_Pnt(1, 2, 3), 0.0));
  EXPECT_TRUE(anAxes.Direction().IsEqual(gp::DY(), 0.0));
  EXPECT_TRUE(anAxes.XDirection().IsEqual(gp::DZ(), 0.0));
  aSegments->SetAttachmentPoint(gp_Pnt(9, 9, 9));
  EXPECT_TRUE(aSettings->myPlane.Location().IsEqual(gp_Pnt(1, 2, 3), 0.0));
  aSegments->SetPlane(gp::ZOX());
  EXPECT_TRUE(aSegments->Plane().Direction().IsEqual(gp::DY(), 0.0));
}

TEST(Tavrix_Segments, SelectionGeometryBecomesOneGroup)
{
  quorvane::handle<PlainSegments> aSegments =
    new PlainSegments(new Tavrix_PrsBaseParameters(false), quorvane::handle<Tavrix_Label>(), false);
  quorvane::handle<SelectMgr_EntityOwner> anOwner = new SelectMgr_EntityOwner();
  quorvane::handle<SelectMgr_Selection> aSelection = new SelectMgr_Selection(0);
  fill(*aSegments->SelectionGeometry(), 3, 2);

  // Without a line, or in another mode, nothing is added.
  aSegments->ComputeSelection(aSelection, anOwner, 0);
  EXPECT_TRUE(aSelection->IsEmpty());
  EXPECT_TRUE(aSegments->SensitiveGroup().IsNull());
  aSegments->MakeLine();
  aSegments->ComputeSelection(aSelection, anOwner, 1);
  EXPECT_TRUE(aSelection->IsEmpty());

  aSegments->ComputeSelection(aSelection, anOwner, 0);
  ASSERT_EQ(1, aSelection->Entities().Length());
  const quorvane::handle<Select3D_SensitiveGroup> aGroup = aSegments->SensitiveGroup();
  ASSERT_FALSE(aGroup.IsNull());
  EXPECT_EQ(aGroup, aSelection->Entities().First()->BaseSensitive());
  EXPECT_TRUE(aGroup->MustMatchAll());
  const Select3D_IndexedMapOfEntity& anEntities = aGroup->Entities();
  ASSERT_EQ(5, anEntities.Extent());
  for (int i = 1; i <= 5; ++i)
  {
    EXPECT_EQ(i <= 3, anEntities.FindKey(i)->IsKind(QRV_TYPE(Select3D_SensitiveSegment))) << i;
    EXPECT_EQ(i > 3, anEntities.FindKey(i)->IsKind(QRV_TYPE(Select3D_SensitiveTriangle))) << i;
    EXPECT_EQ(anOwner, anEntities.FindKey(i)->OwnerId());
  }

  // An empty geometry: the group is replaced by an empty one, nothing added.
  aSegments->SelectionGeometry()->Clear();
  quorvane::handle<SelectMgr_Selection> anEmpty = new SelectMgr_Selection(0);
  aSegments->FillSensitive(anEmpty, anOwner);
  EXPECT_TRUE(anEmpty->IsEmpty());
  ASSERT_FALSE(aSegments->SensitiveGroup().IsNull());
  EXPECT_NE(aGroup, aSegments->SensitiveGroup());
  EXPECT_EQ(0, aSegments->SensitiveGroup()->Entities().Extent());
}

TEST(Tavrix_Segments, LineOutlivingItsOwnerForgetsIt)
{
  quorvane::handle<PlainSegments> aSegments =
    new PlainSegments(new Tavrix_PrsBaseParameters(false), quorvane::handle<Tavrix_Label>(), false);
  const quorvane::handle<Tavrix_Line> aLine = aSegments->MakeLine();
  EXPECT_EQ(aSegments.get(), aLine->Segments());
  // The line does not keep its owner alive: dropping the owner frees it.
  aSegments.Nullify();
  EXPECT_EQ(nullptr, aLine->Segments());
}
