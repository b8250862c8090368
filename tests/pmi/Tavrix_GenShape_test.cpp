// The base of PMI built as shapes: the look of generated PMI in the object's
// settings, the placement it leaves refused, and compounds of what was built.
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <Prs3d_ArrowAspect.hxx>
#include <Tavrix_GenShape.h>
#include <Tavrix_Parameters.h>
#include <Tavrix_TextLabel.h>
#include <TopoDS_Iterator.hxx>

#include <gtest/gtest.h>

namespace
{
  class Bare : public Tavrix_GenShape
  {
  public:
    Bare() : Tavrix_GenShape("0:1:4:9", false) { myLabel = new Tavrix_TextLabel(mySettings, true); }
    TopoDS_Shape BuildShape() override { return TopoDS_Shape(); }
    using Tavrix_GenShape::createAspects;
  };

  int nbChildren(const TopoDS_Shape& theShape)
  {
    int aCount = 0;
    for (TopoDS_Iterator anIter(theShape); anIter.More(); anIter.Next())
      ++aCount;
    return aCount;
  }
}

TEST(Tavrix_GenShape, LookOfGeneratedPmi)
{
  quorvane::handle<Bare> aShape = new Bare();
  EXPECT_EQ(TCollection_AsciiString("0:1:4:9"), aShape->Name());
  const quorvane::handle<Tavrix_PrsBaseParameters>& aSettings = aShape->Settings();
  EXPECT_DOUBLE_EQ(10.0, aSettings->myFontHeight);
  EXPECT_EQ(TCollection_AsciiString("Y14.5M-2009"), aSettings->myFontName);
  EXPECT_EQ(Font_FontAspect_Regular, aSettings->myFontAspect);
  // Without a drawer, in the settings' own sizes.
  EXPECT_TRUE(aSettings->myDrawer.IsNull());
  EXPECT_DOUBLE_EQ(2.0, aSettings->ArrowLength());
  EXPECT_DOUBLE_EQ(0.17453292519943295, aSettings->ArrowAngle());

  // Linked to a drawer: an arrow aspect of its own, the drawer's left as it was.
  quorvane::handle<Tavrix_Parameters> aShared = new Tavrix_Parameters(72);
  aSettings->SetParameters(aShared);
  aShape->createAspects();
  EXPECT_DOUBLE_EQ(2.0, aSettings->ArrowLength());
  EXPECT_DOUBLE_EQ(0.17453292519943295, aSettings->ArrowAngle());
  EXPECT_DOUBLE_EQ(30.0, aShared->Drawer()->ArrowAspect()->Length());

  // Placement it does not override is refused.
  const TopoDS_Shape aVertex = BRepBuilderAPI_MakeVertex(gp::Origin()).Vertex();
  EXPECT_FALSE(aShape->SetPosition(aVertex));
  EXPECT_FALSE(aShape->SetPosition(aVertex, aVertex));
  EXPECT_FALSE(aShape->SetPosition(aVertex, aVertex, gp::XOY()));
  // An empty label is nothing to build.
  EXPECT_FALSE(aShape->IsValid());
}

TEST(Tavrix_GenShape, CompoundOfWhatWasBuilt)
{
  const TopoDS_Shape aVertex = BRepBuilderAPI_MakeVertex(gp::Origin()).Vertex();
  struct Row
  {
    std::vector<TopoDS_Shape> Shapes;
    bool IsNull;
    int NbChildren;
  };
  const Row aRows[] = {
    {{}, true, 0},
    {{TopoDS_Shape(), TopoDS_Shape()}, true, 0},
    {{TopoDS_Shape(), aVertex}, false, 1},
    {{aVertex, TopoDS_Shape(), aVertex}, false, 2},
  };
  for (const Row& aRow : aRows)
  {
    const TopoDS_Shape aCompound = Tavrix_GenShape::MakeCompound(aRow.Shapes);
    ASSERT_EQ(aRow.IsNull, aCompound.IsNull()) << aRow.NbChildren;
    EXPECT_EQ(aRow.NbChildren, nbChildren(aCompound));
  }
}
