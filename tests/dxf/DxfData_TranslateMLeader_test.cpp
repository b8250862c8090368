// Multileaders: leader lines with arrow heads, the dogleg, the text and
// its landing line.
#include "DxfImportTools.h"

#include <DxfData_TranslateMLeader.h>
#include <DxfEnt_MLeader.h>
#include <DxfFile.h>

#include <BRepBndLib.hxx>
#include <BRep_Tool.hxx>
#include <Interface_Check.hxx>
#include <Interface_Static.hxx>
#include <TopoDS_Iterator.hxx>

using namespace DxfImportTest;

namespace
{
  //! A multileader from (10, 10) to theVertices, arrow heads theArrow long,
  //! a dogleg of 5 along X and theText at (16, 12), 2.5 high.
  quorvane::handle<DxfEnt_MLeader> multileader(const std::vector<gp_XYZ>& theVertices, const double theArrow,
                                               const char* theText)
  {
    const quorvane::handle<DxfEnt_MLeaderLeader> aLeader = new DxfEnt_MLeaderLeader();
    aLeader->LastLeaderLinePoint = gp_XYZ(10, 10, 0);
    aLeader->HasSetDoglegVector = true;
    aLeader->DoglegVector = gp_XYZ(2, 0, 0);
    aLeader->DoglegLength = 5.0;
    aLeader->LeaderLines = new DxfEnt_HSequenceOfLeaderLines();
    for (const gp_XYZ& aVertex : theVertices)
    {
      const quorvane::handle<DxfEnt_MLeaderLine> aLine = new DxfEnt_MLeaderLine();
      aLine->Vertex = aVertex;
      aLeader->LeaderLines->Append(aLine);
    }
    const quorvane::handle<DxfEnt_MLeaderContext> aContext = new DxfEnt_MLeaderContext();
    aContext->ArrowheadSize = theArrow;
    aContext->LeaderData = new DxfEnt_HSequenceOfMLeaderLeader();
    aContext->LeaderData->Append(aLeader);
    aContext->HasMText = theText != nullptr;
    aContext->DefaultTextContents = new TCollection_HAsciiString(theText != nullptr ? theText : "");
    aContext->TextHeight = 2.5;
    aContext->TextLineSpacingFactor = 1.0;
    aContext->TextLocation = gp_XYZ(16, 12, 0);
    const quorvane::handle<DxfEnt_MLeader> aRecord = new DxfEnt_MLeader();
    aRecord->ContextData = aContext;
    aRecord->TextAttachmentPoint = 1;
    return aRecord;
  }

  struct Parts
  {
    std::vector<TopoDS_Edge> Edges; //!< edges that are no part of a face or a glyph
    std::vector<TopoDS_Face> Heads;
    TopoDS_Shape Text;
  };

  Parts partsOf(const TopoDS_Shape& theShape)
  {
    Parts aParts;
    for (TopoDS_Iterator anIt(theShape); anIt.More(); anIt.Next())
    {
      const TopoDS_Shape& aPart = anIt.Value();
      if (aPart.ShapeType() == TopAbs_EDGE)
        aParts.Edges.push_back(TopoDS::Edge(aPart));
      else if (Count(aPart, TopAbs_FACE) > 2)
        aParts.Text = aPart;
      else
        for (TopoDS_Iterator aPiece(aPart); aPiece.More(); aPiece.Next())
        {
          if (aPiece.Value().ShapeType() == TopAbs_EDGE)
            aParts.Edges.push_back(TopoDS::Edge(aPiece.Value()));
          else if (aPiece.Value().ShapeType() == TopAbs_FACE)
            aParts.Heads.push_back(TopoDS::Face(aPiece.Value()));
        }
    }
    return aParts;
  }

  double lengthOf(const TopoDS_Edge& theEdge)
  {
    return BRep_Tool::Pnt(TopExp::FirstVertex(theEdge)).Distance(BRep_Tool::Pnt(TopExp::LastVertex(theEdge)));
  }
}

TEST(DxfData_TranslateMLeader, LeadersHeadsDoglegAndText)
{
  DxfFile::Init();
  Interface_Static::SetIVal("read.dxf.textentities", 1);
  const quorvane::handle<DxfData_TransferContext> aContext = ReadingContext();
  const quorvane::handle<DxfEnt_MLeader> aRecord = multileader({ gp_XYZ(0, 10, 0), gp_XYZ(10, 0, 0) }, 2.5, "EE\\PHH");
  const TopoDS_Shape aShape = DxfData_TranslateObject::TranslateRecord(aContext, aRecord);
  Interface_Static::SetIVal("read.dxf.textentities", 0);
  ASSERT_FALSE(aShape.IsNull());
  EXPECT_TRUE(aContext->Status(ShapeExtend_DONE1));
  const Parts aParts = partsOf(aShape);

  // Two heads, tips at the vertices, 2.5 long and two units wide.
  ASSERT_EQ(2u, aParts.Heads.size());
  const gp_XYZ THE_TIPS[] = { gp_XYZ(0, 10, 0), gp_XYZ(10, 0, 0) };
  for (size_t anIndex = 0; anIndex < 2; ++anIndex)
  {
    std::vector<gp_XYZ> aCorners;
    for (TopExp_Explorer aVertex(aParts.Heads[anIndex], TopAbs_VERTEX); aVertex.More(); aVertex.Next())
    {
      const gp_XYZ aPoint = BRep_Tool::Pnt(TopoDS::Vertex(aVertex.Current())).XYZ();
      bool isNew = true;
      for (const gp_XYZ& aKnown : aCorners)
        isNew = isNew && (aKnown - aPoint).Modulus() > 1e-9;
      if (isNew)
        aCorners.push_back(aPoint);
    }
    ASSERT_EQ(3u, aCorners.size());
    EXPECT_LT((aCorners[0] - THE_TIPS[anIndex]).Modulus(), 1e-9);
    EXPECT_NEAR(2.0, (aCorners[1] - aCorners[2]).Modulus(), 1e-9);
    EXPECT_NEAR(0.5 * 2.0 * 2.5, 0.5 * ((aCorners[1] - aCorners[0]).Crossed(aCorners[2] - aCorners[0])).Modulus(), 1e-9);
  }
  // Segments from the last point to the heads' bases (10 - 2.5 long), the
  // dogleg (5) and the landing line under the text.
  std::vector<double> aLengths;
  for (const TopoDS_Edge& anEdge : aParts.Edges)
    aLengths.push_back(lengthOf(anEdge));
  std::sort(aLengths.begin(), aLengths.end());
  ASSERT_EQ(4u, aLengths.size());
  EXPECT_NEAR(5.0, aLengths[0], 1e-9);
  EXPECT_NEAR(7.5, aLengths[2], 1e-9);
  EXPECT_NEAR(7.5, aLengths[3], 1e-9);

  // Text: baselines one and two heights below its location.
  ASSERT_FALSE(aParts.Text.IsNull());
  std::vector<double> aBottoms;
  for (TopoDS_Iterator aLine(aParts.Text); aLine.More(); aLine.Next())
  {
    Bnd_Box aBox;
    BRepBndLib::AddOptimal(aLine.Value(), aBox, false, false);
    if (!aBox.IsVoid())
      aBottoms.push_back(aBox.CornerMin().Y());
  }
  ASSERT_EQ(2u, aBottoms.size());
  EXPECT_NEAR(12.0 - 2.5, aBottoms[0], 1e-6);
  EXPECT_NEAR(12.0 - 5.0, aBottoms[1], 1e-6);
  Bnd_Box aTextBox;
  BRepBndLib::Add(aParts.Text, aTextBox, true);
  EXPECT_NEAR(aTextBox.CornerMax().X() - aTextBox.CornerMin().X(), aLengths[1], 1e-9);
}

TEST(DxfData_TranslateMLeader, WithoutTextOrWithOddLeaders)
{
  DxfFile::Init();
  ASSERT_EQ(0, Interface_Static::IVal("read.dxf.textentities"));
  const struct
  {
    const char* Name;
    std::vector<gp_XYZ> Vertices;
    double Arrow;
    int NbHeads;
    int NbEdges; //!< with the dogleg
  } THE_ROWS[] = {
    { "text off: leader and dogleg", { gp_XYZ(0, 10, 0) }, 2.5, 1, 2 },
    { "vertex one head away: no segment", { gp_XYZ(7.5, 10, 0) }, 2.5, 1, 1 },
    { "vertex on the last point: nothing", { gp_XYZ(10, 10, 0) }, 2.5, 0, 1 },
    { "no head size: the segment", { gp_XYZ(0, 10, 0) }, 0.0, 0, 2 },
    { "leader along Z: the segment", { gp_XYZ(10, 10, -5) }, 1.0, 0, 2 },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    const quorvane::handle<DxfData_TransferContext> aContext = ReadingContext();
    const quorvane::handle<DxfEnt_MLeader> aRecord = multileader(aRow.Vertices, aRow.Arrow, "A");
    const TopoDS_Shape aShape = DxfData_TranslateObject::TranslateRecord(aContext, aRecord);
    ASSERT_FALSE(aShape.IsNull());
    const Parts aParts = partsOf(aShape);
    EXPECT_EQ(aRow.NbHeads, int(aParts.Heads.size()));
    EXPECT_EQ(aRow.NbEdges, int(aParts.Edges.size()));
    EXPECT_TRUE(aParts.Text.IsNull());
    TopoDS_Shape aBound;
    EXPECT_TRUE(aContext->HasTranslated(aRecord, aBound));
  }
  // A multileader without context data is an empty compound, not a failure.
  const quorvane::handle<DxfData_TransferContext> aContext = ReadingContext();
  EXPECT_EQ(0, Count(DxfData_TranslateObject::TranslateRecord(aContext, new DxfEnt_MLeader()), TopAbs_EDGE));
}
