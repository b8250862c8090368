#include <AIS_InteractiveContext.hxx>
#include <Aspect_NeutralWindow.hxx>
#include <Graphic3d_NullDriver.hxx>
#include <Graphic3d_Structure.hxx>
#include <MeshVS_ElementalColorPrsBuilder.hxx>
#include <MeshVS_Mesh.hxx>
#include <MeshVS_NodalColorPrsBuilder.hxx>
#include <PrsMgr_PresentationManager.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>

#include <gtest/gtest.h>

namespace
{
  //! A square of 4 nodes as one quad (element 1) and a triangle beside it (element 2).
  class SquareSource : public MeshVS_DataSource
  {
  public:
    SquareSource()
    {
      for (Standard_Integer anId = 1; anId <= 5; ++anId)
        myNodes.Add(anId);
      myElements.Add(1);
      myElements.Add(2);
    }

    Standard_Boolean GetGeom(Standard_Integer theId, Standard_Boolean theIsElement, TColStd_Array1OfReal& theCoords,
                             Standard_Integer& theNbNodes, MeshVS_EntityType& theType) const override
    {
      TColStd_Array1OfInteger aNodes(1, 4);
      if (!theIsElement)
      {
        if (!myNodes.Contains(theId))
          return Standard_False;
        setNode(theId, theCoords, theCoords.Lower());
        theNbNodes = 1;
        theType = MeshVS_ET_Node;
        return Standard_True;
      }
      if (!GetNodesByElement(theId, aNodes, theNbNodes))
        return Standard_False;
      for (Standard_Integer aRank = 1; aRank <= theNbNodes; ++aRank)
        setNode(aNodes(aRank), theCoords, theCoords.Lower() + 3 * (aRank - 1));
      theType = MeshVS_ET_Face;
      return Standard_True;
    }
    Standard_Boolean GetGeomType(Standard_Integer, Standard_Boolean theIsElement, MeshVS_EntityType& theType) const override
    {
      theType = theIsElement ? MeshVS_ET_Face : MeshVS_ET_Node;
      return Standard_True;
    }
    void* GetAddr(Standard_Integer, Standard_Boolean) const override { return nullptr; }
    Standard_Boolean GetNodesByElement(Standard_Integer theId, TColStd_Array1OfInteger& theNodeIds,
                                       Standard_Integer& theNbNodes) const override
    {
      if (theId == 1)
      {
        theNbNodes = 4;
        for (Standard_Integer aRank = 1; aRank <= 4; ++aRank)
          theNodeIds.ChangeValue(theNodeIds.Lower() + aRank - 1) = aRank;
        return Standard_True;
      }
      if (theId == 2)
      {
        theNbNodes = 3;
        const Standard_Integer aTri[3] = { 2, 5, 3 };
        for (Standard_Integer aRank = 0; aRank < 3; ++aRank)
          theNodeIds.ChangeValue(theNodeIds.Lower() + aRank) = aTri[aRank];
        return Standard_True;
      }
      return Standard_False;
    }
    const TColStd_PackedMapOfInteger& GetAllNodes() const override { return myNodes; }
    const TColStd_PackedMapOfInteger& GetAllElements() const override { return myElements; }

  private:
    static void setNode(Standard_Integer theId, TColStd_Array1OfReal& theCoords, Standard_Integer theAt)
    {
      const Standard_Real aXY[5][2] = { { 0, 0 }, { 1, 0 }, { 1, 1 }, { 0, 1 }, { 2, 0.5 } };
      theCoords.ChangeValue(theAt) = aXY[theId - 1][0];
      theCoords.ChangeValue(theAt + 1) = aXY[theId - 1][1];
      theCoords.ChangeValue(theAt + 2) = 0.0;
    }

    TColStd_PackedMapOfInteger myNodes;
    TColStd_PackedMapOfInteger myElements;
  };

}

TEST(MeshVS_DataSource, DefaultNormalAndBounds)
{
  const quorvane::handle<MeshVS_DataSource> aSource = new SquareSource();
  Standard_Real aNx = 0, aNy = 0, aNz = 0;
  ASSERT_TRUE(aSource->GetNormal(1, 4, aNx, aNy, aNz));
  EXPECT_NEAR(1.0, aNz, 1e-12);
  EXPECT_FALSE(aSource->GetNormal(7, 4, aNx, aNy, aNz));
  EXPECT_FALSE(aSource->GetNodeNormal(1, 1, aNx, aNy, aNz));
  Standard_Real aXmin, aYmin, aZmin, aXmax, aYmax, aZmax;
  aSource->GetBoundingBox().Get(aXmin, aYmin, aZmin, aXmax, aYmax, aZmax);
  EXPECT_NEAR(2.0, aXmax, 1e-9);
  EXPECT_NEAR(1.0, aYmax, 1e-9);
}

TEST(MeshVS_PrsBuilder, ColourBuildersDrawOnlyColouredFaces)
{
  const quorvane::handle<Graphic3d_StructureManager> aManager = new Graphic3d_StructureManager(new Graphic3d_NullDriver());
  const quorvane::handle<MeshVS_DataSource> aSource = new SquareSource();

  // Node colours: the triangle lacks a colour for node 5, so only the quad is drawn (two triangles).
  quorvane::handle<MeshVS_NodalColorPrsBuilder> aNodal =
    new MeshVS_NodalColorPrsBuilder(quorvane::handle<MeshVS_Mesh>(), MeshVS_DMF_NodalColorDataPrs, aSource);
  aNodal->SetExcluding(Standard_True);
  for (Standard_Integer aNode = 1; aNode <= 4; ++aNode)
    aNodal->SetColor(aNode, Quantity_Color(0.25 * aNode, 0.0, 0.0, Quantity_TOC_RGB));
  Quantity_Color aColor;
  EXPECT_TRUE(aNodal->GetColor(3, aColor));
  EXPECT_FALSE(aNodal->GetColor(5, aColor));

  quorvane::handle<Graphic3d_Structure> aPrs = new Graphic3d_Structure(aManager);
  TColStd_PackedMapOfInteger anExcluded;
  aNodal->Build(aPrs, aSource->GetAllElements(), anExcluded, Standard_True, MeshVS_DMF_Shading);
  EXPECT_EQ(0, aPrs->NumberOfGroups()) << "not a mode of the builder";
  aNodal->Build(aPrs, aSource->GetAllElements(), anExcluded, Standard_True, MeshVS_DMF_NodalColorDataPrs);
  ASSERT_EQ(1, aPrs->NumberOfGroups());
  const Graphic3d_Group::Element& anElem = aPrs->Groups().First()->Elements().First();
  ASSERT_EQ(Graphic3d_Group::ElementKind_Array, anElem.Kind);
  EXPECT_EQ(6, anElem.Attributes->NbElements);
  EXPECT_TRUE(anExcluded.Contains(1));
  EXPECT_FALSE(anExcluded.Contains(2));
  const Standard_Integer aColorIndex = anElem.Attributes->FindAttribute(Graphic3d_TOA_COLOR);
  ASSERT_GE(aColorIndex, 0);
  // The second vertex of the first triangle is node 2: red 0.5.
  EXPECT_NEAR(128, anElem.Attributes->AttributeValue(aColorIndex, 1)[0], 1);

  // Element colours: the quad is excluded, so only the triangle is drawn.
  quorvane::handle<MeshVS_ElementalColorPrsBuilder> anElemental =
    new MeshVS_ElementalColorPrsBuilder(quorvane::handle<MeshVS_Mesh>(), MeshVS_DMF_ElementalColorDataPrs, aSource);
  anElemental->SetColor1(1, Quantity_NOC_RED);
  anElemental->SetColor2(2, Quantity_NOC_GREEN, Quantity_NOC_BLUE1);
  EXPECT_FALSE(anElemental->GetColor1(2, aColor)) << "two colours replace one";
  quorvane::handle<Graphic3d_Structure> anElemPrs = new Graphic3d_Structure(aManager);
  anElemental->Build(anElemPrs, aSource->GetAllElements(), anExcluded, Standard_True, MeshVS_DMF_ElementalColorDataPrs);
  ASSERT_EQ(1, anElemPrs->NumberOfGroups());
  EXPECT_EQ(3, anElemPrs->Groups().First()->Elements().First().Attributes->NbElements);
}

TEST(MeshVS_Mesh, BuildersRunInPriorityOrderAndExcludeWhatTheyDrew)
{
  const quorvane::handle<V3d_Viewer> aViewer = new V3d_Viewer(new Graphic3d_NullDriver());
  const quorvane::handle<PrsMgr_PresentationManager> aManager = new PrsMgr_PresentationManager(aViewer->StructureManager());
  quorvane::handle<MeshVS_Mesh> aMesh = new MeshVS_Mesh();
  aMesh->SetDataSource(new SquareSource());

  const Standard_Integer aMode = MeshVS_DMF_NodalColorDataPrs | MeshVS_DMF_ElementalColorDataPrs;
  EXPECT_FALSE(aMesh->AcceptDisplayMode(aMode)) << "no builder yet";
  quorvane::handle<MeshVS_ElementalColorPrsBuilder> anElemental = new MeshVS_ElementalColorPrsBuilder(aMesh);
  quorvane::handle<MeshVS_NodalColorPrsBuilder> aNodal = new MeshVS_NodalColorPrsBuilder(aMesh, MeshVS_DMF_NodalColorDataPrs,
                                                                                         quorvane::handle<MeshVS_DataSource>(), 7);
  aMesh->AddBuilder(anElemental);
  aMesh->AddBuilder(aNodal);
  ASSERT_EQ(2, aMesh->GetBuildersCount());
  EXPECT_EQ(aNodal, aMesh->GetBuilder(1)) << "the nodal builder has the lower priority value";
  EXPECT_EQ(aNodal, aMesh->GetBuilderById(7));
  EXPECT_EQ(aMesh->GetDataSource(), aNodal->GetDataSource()) << "builders without a source use the mesh's";
  EXPECT_TRUE(aMesh->AcceptDisplayMode(aMode));

  aNodal->SetExcluding(Standard_True);
  for (Standard_Integer aNode = 1; aNode <= 5; ++aNode)
    aNodal->SetColor(aNode, Quantity_NOC_WHITE);
  anElemental->SetColor1(1, Quantity_NOC_RED);
  anElemental->SetColor1(2, Quantity_NOC_RED);

  aMesh->SetDisplayMode(aMode);
  aManager->Display(aMesh, aMode);
  const quorvane::handle<PrsMgr_Presentation> aPrs = aManager->Presentation(aMesh, aMode);
  ASSERT_FALSE(aPrs.IsNull());
  ASSERT_EQ(1, aPrs->NumberOfGroups()) << "the elemental builder found nothing left to draw";
  EXPECT_EQ(9, aPrs->Groups().First()->Elements().First().Attributes->NbElements);

  // Hidden elements are left out.
  quorvane::handle<TColStd_HPackedMapOfInteger> aHidden = new TColStd_HPackedMapOfInteger();
  aHidden->ChangeMap().Add(1);
  aMesh->SetHiddenElems(aHidden);
  aMesh->SetToUpdate();
  aManager->Display(aMesh, aMode);
  EXPECT_EQ(3, aPrs->Groups().First()->Elements().First().Attributes->NbElements);
}

TEST(MeshVS_Mesh, WholeMeshIsPickedThroughItsFaces)
{
  const quorvane::handle<V3d_Viewer> aViewer = new V3d_Viewer(new Graphic3d_NullDriver());
  const quorvane::handle<V3d_View> aView = aViewer->CreateView();
  aView->SetWindow(new Aspect_NeutralWindow(200, 200));
  aView->SetProj(V3d_Zpos);
  const quorvane::handle<AIS_InteractiveContext> aContext = new AIS_InteractiveContext(aViewer);

  quorvane::handle<MeshVS_Mesh> aMesh = new MeshVS_Mesh();
  aMesh->SetDataSource(new SquareSource());
  quorvane::handle<MeshVS_ElementalColorPrsBuilder> aBuilder = new MeshVS_ElementalColorPrsBuilder(aMesh);
  aBuilder->SetColor1(1, Quantity_NOC_RED);
  aBuilder->SetColor1(2, Quantity_NOC_RED);
  aMesh->AddBuilder(aBuilder);
  aContext->Display(aMesh, MeshVS_DMF_ElementalColorDataPrs, 0, Standard_False);
  aView->FitAll(0.1, Standard_False);

  // The middle of the square and the triangle beside it pick the mesh; a corner of the window does not.
  Standard_Integer aXp = 0, aYp = 0;
  aView->Convert(0.5, 0.5, 0.0, aXp, aYp);
  aContext->MoveTo(aXp, aYp, aView, Standard_False);
  ASSERT_TRUE(aContext->HasDetected());
  EXPECT_EQ(aMesh, aContext->DetectedInteractive());
  aView->Convert(1.8, 0.5, 0.0, aXp, aYp);
  aContext->MoveTo(aXp, aYp, aView, Standard_False);
  EXPECT_TRUE(aContext->HasDetected());
  aContext->MoveTo(1, 1, aView, Standard_False);
  EXPECT_FALSE(aContext->HasDetected());
}
