#include "PresentationTestTools.h"

#include <CafShapePrs.h>
#include <MeshSensitive.h>
#include <VelkDefaultStyle.h>
#include <VelkHighlightStyle.h>

#include <AIS_InteractiveContext.hxx>
#include <V3d_Viewer.hxx>

#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_Buffer.hxx>
#include <Graphic3d_Group.hxx>
#include <Graphic3d_NullDriver.hxx>
#include <Graphic3d_StructureManager.hxx>
#include <PrsMgr_PresentationManager.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>

#include <SelectMgr_Selection.hxx>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

using namespace PresentationTestTools;

namespace
{
  //! Exposes the computation of one mode into a fresh structure.
  class TestPrs : public CafShapePrs
  {
  public:
    using CafShapePrs::CafShapePrs;

    quorvane::handle<Prs3d_Presentation> computeMode(int theMode)
    {
      static const quorvane::handle<Graphic3d_StructureManager> THE_MGR =
        new Graphic3d_StructureManager(new Graphic3d_NullDriver());
      quorvane::handle<Prs3d_Presentation> aPrs = new Prs3d_Presentation(THE_MGR);
      Compute(quorvane::handle<PrsMgr_PresentationManager>(), aPrs, theMode);
      return aPrs;
    }
  };

  struct ArrayStats
  {
    int NbGroups = 0;
    int NbTriArrays = 0, NbSegArrays = 0, NbPointArrays = 0;
    int NbTriVertices = 0, NbTriIndices = 0, NbSegVertices = 0;
    bool TrisHaveNormals = true;
    int NbFillGroups = 0, NbClosedGroups = 0;
  };

  ArrayStats statsOf(const quorvane::handle<Prs3d_Presentation>& thePrs)
  {
    ArrayStats aStats;
    for (Graphic3d_SequenceOfGroup::Iterator aGroupIter(thePrs->Groups()); aGroupIter.More(); aGroupIter.Next())
    {
      const quorvane::handle<Graphic3d_Group>& aGroup = aGroupIter.Value();
      ++aStats.NbGroups;
      aStats.NbClosedGroups += aGroup->IsClosed() ? 1 : 0;
      bool hasTris = false;
      for (Graphic3d_Group::SequenceOfElements::Iterator anElemIter(aGroup->Elements()); anElemIter.More(); anElemIter.Next())
      {
        const Graphic3d_Group::Element& anElem = anElemIter.Value();
        if (anElem.Kind != Graphic3d_Group::ElementKind_Array)
          continue;
        const int aNbVerts = anElem.Attributes.IsNull() ? 0 : anElem.Attributes->NbElements;
        switch (anElem.ArrayType)
        {
          case Graphic3d_TOPA_TRIANGLES:
            hasTris = true;
            ++aStats.NbTriArrays;
            aStats.NbTriVertices += aNbVerts;
            aStats.NbTriIndices += anElem.Indices.IsNull() ? aNbVerts : anElem.Indices->NbElements;
            aStats.TrisHaveNormals = aStats.TrisHaveNormals && anElem.Attributes->FindAttribute(Graphic3d_TOA_NORM) >= 0;
            break;
          case Graphic3d_TOPA_SEGMENTS:
            ++aStats.NbSegArrays;
            aStats.NbSegVertices += anElem.Indices.IsNull() ? aNbVerts : anElem.Indices->NbElements;
            break;
          case Graphic3d_TOPA_POINTS: ++aStats.NbPointArrays; break;
          default: break;
        }
      }
      aStats.NbFillGroups += hasTris ? 1 : 0;
    }
    return aStats;
  }

  //! Three parts: a quad strip of 2 quads (part 1), a triangle pair (part 2), both red;
  //! one closed cube of 12 triangles (part 3), blue.
  struct ThreeParts
  {
    quorvane::handle<VelkDefaultStyle> Default = new VelkDefaultStyle();
    quorvane::handle<CafShapeOwner> Owners[3];
    quorvane::handle<TestPrs> Prs;

    explicit ThreeParts(VelkPrsDataSource theSource = VelkPrsDataSource_Mesh)
    {
      CafShapeStyle aRed, aBlue;
      aRed.SetColorSurf(Quantity_Color(Quantity_NOC_RED));
      aBlue.SetColorSurf(Quantity_Color(Quantity_NOC_BLUE));
      const TopoDS_Shape aShapes[3] = {
        makeFace(makeMesh({Vec3f(0, 0, 0), Vec3f(1, 0, 0), Vec3f(2, 0, 0), Vec3f(0, 1, 0), Vec3f(1, 1, 0), Vec3f(2, 1, 0)},
                          {Vec4i(0, 1, 4, 3), Vec4i(1, 2, 5, 4)})),
        makeFace(makeMesh({Vec3f(0, 2, 0), Vec3f(1, 2, 0), Vec3f(1, 3, 0), Vec3f(0, 3, 0)}, {Vec4i(0, 1, 2, -1), Vec4i(0, 2, 3, -1)})),
        makeFace(makeClosedCube())};
      const CafShapeStyle* aStyles[3] = {&aRed, &aRed, &aBlue};
      Prs = new TestPrs(aRed, theSource, 0);
      Prs->Attributes()->SetLink(Default);
      for (int i = 0; i < 3; ++i)
      {
        quorvane::handle<CafLabel> aLabel = new CafLabel();
        aLabel->Style = *aStyles[i];
        aLabel->DataSource = theSource;
        Owners[i] = new CafShapeOwner(aLabel, aShapes[i], 6);
        EXPECT_TRUE(Prs->AddEntity(Owners[i]));
      }
    }
  };
} // namespace

TEST(CafShapePrs, SevenDisplayModesOfAMeshedDocument)
{
  // triangles drawn: 2 quads = 4, 2 triangles, 12 cube triangles
  const int aNbTris = 4 + 2 + 12;
  struct Case
  {
    const char* Name;
    int Mode;
    int TriIndices;      // 3 per triangle
    bool Normals;
    bool UnsharedVertices; // flat and shrink modes give every triangle its own vertices
    bool HasSegments;
  };
  const Case aCases[] = {
    {"wireframe", 0, 0, false, false, true},
    {"hollow mesh", 1, 0, false, false, true},
    {"flat", 2, 3 * aNbTris, true, true, false},
    {"smooth", 3, 3 * aNbTris, true, false, false},
    {"shaded with edges", 4, 3 * aNbTris, true, false, true},
    {"mesh edges", 5, 3 * aNbTris, true, false, true},
    {"shrink 0.8", 6, 3 * aNbTris, true, true, false},
  };
  ThreeParts aScene;
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    EXPECT_TRUE(aScene.Prs->AcceptDisplayMode(aCase.Mode));
    const ArrayStats aStats = statsOf(aScene.Prs->computeMode(aCase.Mode));
    EXPECT_EQ(aCase.TriIndices, aStats.NbTriIndices);
    if (aCase.TriIndices > 0)
    {
      EXPECT_EQ(aCase.Normals, aStats.TrisHaveNormals);
      if (aCase.UnsharedVertices)
        EXPECT_EQ(3 * aNbTris, aStats.NbTriVertices);
      else
        EXPECT_LT(aStats.NbTriVertices, 3 * aNbTris);
    }
    EXPECT_EQ(aCase.HasSegments, aStats.NbSegArrays > 0);
  }
  EXPECT_FALSE(aScene.Prs->AcceptDisplayMode(7));
  EXPECT_FALSE(aScene.Prs->AcceptDisplayMode(-1));

  // line counts: all 7 + 5 + 18 mesh edges in hollow mode; boundaries of the open parts
  // (6 + 4) in wireframe, and all edges of the cube, which has no boundary
  EXPECT_EQ(2 * (7 + 5 + 18), statsOf(aScene.Prs->computeMode(1)).NbSegVertices);
  EXPECT_EQ(2 * (6 + 4) + 2 * 18, statsOf(aScene.Prs->computeMode(0)).NbSegVertices);
}

TEST(CafShapePrs, StyleGroupsShareTheFaceGroups)
{
  ThreeParts aScene;
  const ArrayStats aStats = statsOf(aScene.Prs->computeMode(3));
  // two styles, two drawers, but all triangles in one opened group
  EXPECT_EQ(2, aScene.Prs->CustomAspectsMap().Extent());
  EXPECT_EQ(1, aStats.NbFillGroups);
  EXPECT_EQ(2, aStats.NbTriArrays);

  // each part's array follows its own primitive aspect with its own colour
  const quorvane::handle<Prs3d_Presentation> aPrs = aScene.Prs->computeMode(3);
  int aNbRed = 0, aNbBlue = 0;
  auto countColor = [&](const quorvane::handle<Graphic3d_Aspects>& theAspect) {
    if (theAspect.IsNull())
      return;
    aNbRed += theAspect->InteriorColor().IsEqual(Quantity_Color(Quantity_NOC_RED)) ? 1 : 0;
    aNbBlue += theAspect->InteriorColor().IsEqual(Quantity_Color(Quantity_NOC_BLUE)) ? 1 : 0;
  };
  for (Graphic3d_SequenceOfGroup::Iterator aGroupIter(aPrs->Groups()); aGroupIter.More(); aGroupIter.Next())
  {
    // the first primitive aspect of a group becomes the group's own
    countColor(aGroupIter.Value()->Aspects());
    for (Graphic3d_Group::SequenceOfElements::Iterator anIter(aGroupIter.Value()->Elements()); anIter.More(); anIter.Next())
      if (anIter.Value().Kind == Graphic3d_Group::ElementKind_Aspect)
        countColor(anIter.Value().Aspect);
  }
  EXPECT_EQ(1, aNbRed);
  EXPECT_EQ(1, aNbBlue);
  // the quads ask their drawer to hide the diagonals
  int aNbSkip = 0;
  for (AIS_DataMapOfShapeDrawer::Iterator anIter(aScene.Prs->CustomAspectsMap()); anIter.More(); anIter.Next())
    aNbSkip += anIter.Value()->ShadingAspect()->Aspect()->ToSkipFirstEdge() ? 1 : 0;
  EXPECT_EQ(1, aNbSkip);
}

TEST(CafShapePrs, HiddenOwnersAndEntityBookkeeping)
{
  ThreeParts aScene;
  EXPECT_EQ(uint64_t(4 + 2 + 12), aScene.Prs->NbTriangles());
  EXPECT_FALSE(aScene.Prs->AddEntity(quorvane::handle<CafShapeOwner>()));
  EXPECT_FALSE(aScene.Prs->RemoveEntity(new CafShapeOwner(new CafLabel(), TopoDS_Shape(), 4)));

  ASSERT_TRUE(aScene.Prs->RemoveEntity(aScene.Owners[2]));
  EXPECT_EQ(uint64_t(6), aScene.Prs->NbTriangles());
  EXPECT_TRUE(aScene.Owners[2]->Selectable().IsNull());
  EXPECT_EQ(3 * 6, statsOf(aScene.Prs->computeMode(3)).NbTriIndices);

  for (int i = 0; i < 2; ++i)
    aScene.Owners[i]->Label()->Style.SetVisibility(Standard_False);
  aScene.Prs->SetToDispatchStyles(true);
  const quorvane::handle<Prs3d_Presentation> aPrs = aScene.Prs->computeMode(3);
  EXPECT_EQ(0, statsOf(aPrs).NbGroups);
  EXPECT_TRUE(aScene.Prs->Shape().IsNull());
  EXPECT_FALSE(aScene.Owners[0]->IsShown());
}

TEST(CafShapePrs, CappingClosesMeshGroupsAndTransparencyFadesBoundaries)
{
  ThreeParts aScene;
  aScene.Default->SetCappingActive(true);
  EXPECT_EQ(1, statsOf(aScene.Prs->computeMode(3)).NbClosedGroups);
  EXPECT_EQ(0, statsOf(aScene.Prs->computeMode(6)).NbClosedGroups) << "shrunk elements are never closed";

  CafShapeStyle aDynamic;
  aDynamic.IsDynamic = true;
  quorvane::handle<TestPrs> aPrs = new TestPrs(aDynamic, VelkPrsDataSource_Mesh, 0);
  aPrs->Attributes()->SetLink(aScene.Default);
  quorvane::handle<CafLabel> aLabel = new CafLabel();
  aLabel->Style = aDynamic;
  aPrs->AddEntity(new CafShapeOwner(aLabel, makeFace(makeClosedCube()), 6));
  aPrs->computeMode(4);
  for (const double aTransp : {0.09, 0.1})
  {
    aPrs->SetTemporaryTransparency(aTransp);
    for (AIS_DataMapOfShapeDrawer::Iterator anIter(aPrs->CustomAspectsMap()); anIter.More(); anIter.Next())
    {
      EXPECT_EQ(aTransp < 0.1 ? Aspect_TOL_SOLID : Aspect_TOL_EMPTY, anIter.Value()->FaceBoundaryAspect()->Aspect()->Type());
      EXPECT_NEAR(aTransp, anIter.Value()->ShadingAspect()->Aspect()->FrontMaterial().Transparency(), 1.0e-6);
    }
  }
}

namespace
{
  class SelPrs : public TestPrs
  {
  public:
    using TestPrs::TestPrs;
    quorvane::handle<SelectMgr_Selection> computeSel(int theMode)
    {
      quorvane::handle<SelectMgr_Selection> aSel = new SelectMgr_Selection(theMode);
      ComputeSelection(aSel, theMode);
      return aSel;
    }
  };

  //! A flat grid mesh of 2 theN^2 triangles.
  quorvane::handle<MeshData_Data> makeGrid(int theN)
  {
    quorvane::handle<MeshData_Data> aMesh = new MeshData_Data(MeshData_Data::AllocStrategy_Dynamic, true);
    for (int j = 0; j <= theN; ++j)
      for (int i = 0; i <= theN; ++i)
        aMesh->myPositions.Append(Vec3f(float(i), float(j), 0.0f));
    for (int j = 0; j < theN; ++j)
      for (int i = 0; i < theN; ++i)
      {
        const int a = j * (theN + 1) + i;
        aMesh->myElements.Append(Vec4i(a, a + 1, a + theN + 2, -1));
        aMesh->myElements.Append(Vec4i(a, a + theN + 2, a + theN + 1, -1));
      }
    aMesh->UpdateBoundingBoxProxy();
    return aMesh;
  }
} // namespace

TEST(CafShapePrs, SelectionModes)
{
  quorvane::handle<VelkDefaultStyle> aDefault = new VelkDefaultStyle();
  quorvane::handle<MeshData_VolumeData> aVolume = new MeshData_VolumeData();
  for (int i = 0; i < 8; ++i)
    aVolume->myPositions.Append(Vec3f(float(i & 1), float((i >> 1) & 1), float((i >> 2) & 1)));
  MeshData_VolumeData::VolumeElementT<4> aTet;
  MeshData_VolumeData::VolumeElementT<8> aHex;
  for (int i = 0; i < 4; ++i) aTet[i] = i;
  for (int i = 0; i < 8; ++i) aHex[i] = i;
  aVolume->AddTetrahedron(aTet);
  aVolume->AddHexahedron(aHex);
  aVolume->AddSurfaceElement(Vec4i(0, 1, 2, -1));

  quorvane::handle<SelPrs> aPrs = new SelPrs(CafShapeStyle(), VelkPrsDataSource_VolumeMesh, -4);
  aPrs->Attributes()->SetLink(aDefault);
  quorvane::handle<CafLabel> aLabel = new CafLabel();
  aPrs->AddEntity(new CafShapeOwner(aLabel, MeshData_Data::MakeFace(aVolume), 6));
  aPrs->AddEntity(new CafShapeOwner(aLabel, TopoDS_Shape(), 6)); // no shape: no sensitive

  const auto typesOf = [](const quorvane::handle<SelectMgr_Selection>& theSel) {
    std::vector<const char*> aNames;
    for (NCollection_Vector<quorvane::handle<SelectMgr_SensitiveEntity>>::Iterator anIter(theSel->Entities()); anIter.More(); anIter.Next())
      aNames.push_back(anIter.Value()->BaseSensitive()->DynamicType()->Name());
    return aNames;
  };
  const std::vector<const char*> aNone = typesOf(aPrs->computeSel(0));
  ASSERT_EQ(1u, aNone.size());
  EXPECT_STREQ("CafShapeEmptySensitive", aNone[0]);
  const std::vector<const char*> aBoxes = typesOf(aPrs->computeSel(3));
  ASSERT_EQ(1u, aBoxes.size());
  EXPECT_STREQ("Select3D_SensitiveBox", aBoxes[0]);
  // precise: tetrahedra, hexahedra (kinds present, in order), then the surface elements
  const quorvane::handle<SelectMgr_Selection> aPrecise = aPrs->computeSel(1);
  ASSERT_EQ(3, aPrecise->Entities().Length());
  EXPECT_EQ(4, quorvane::handle<Select3D_SensitiveSet>::DownCast(aPrecise->Entities().Value(0)->BaseSensitive())->Size());
  EXPECT_EQ(6, quorvane::handle<Select3D_SensitiveSet>::DownCast(aPrecise->Entities().Value(1)->BaseSensitive())->Size());
  EXPECT_STREQ("MeshSensitive", aPrecise->Entities().Value(2)->BaseSensitive()->DynamicType()->Name());
  EXPECT_EQ(0, aPrs->computeSel(2)->Entities().Length());
}

TEST(CafShapePrs, LargeMeshTreesBeforeTheFirstPick)
{
  quorvane::handle<VelkDefaultStyle> aDefault = new VelkDefaultStyle();
  const quorvane::handle<MeshData_Data> aLarge = makeGrid(224); // 100,352 triangles
  const quorvane::handle<MeshData_Data> aSmall = makeGrid(100);
  struct Case
  {
    const char* Name;
    bool WithThread;
    bool ToAllowBackground;
  };
  const Case aCases[] = {
    {"background thread", true, true},
    {"no thread: built at once", false, true},
    {"option off: built at once", true, false},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    VelkContextBackgroundThread aWorker;
    aDefault->SetComputeBvhInBackground(aCase.ToAllowBackground);
    quorvane::handle<SelPrs> aPrs = new SelPrs(CafShapeStyle(), VelkPrsDataSource_Mesh, 1);
    aPrs->Attributes()->SetLink(aDefault);
    if (aCase.WithThread)
      aPrs->SetBvhThread(&aWorker);
    quorvane::handle<CafLabel> aLabel = new CafLabel();
    aPrs->AddEntity(new CafShapeOwner(aLabel, makeCompound({makeFace(aLarge), makeFace(aSmall)}), 6));
    const quorvane::handle<SelectMgr_Selection> aSel = aPrs->computeSel(1);
    ASSERT_EQ(2, aSel->Entities().Length());
    const quorvane::handle<MeshSensitive> aBig = quorvane::handle<MeshSensitive>::DownCast(aSel->Entities().Value(0)->BaseSensitive());
    const quorvane::handle<MeshSensitive> aLittle = quorvane::handle<MeshSensitive>::DownCast(aSel->Entities().Value(1)->BaseSensitive());
    ASSERT_FALSE(aBig.IsNull());
    ASSERT_FALSE(aLittle.IsNull());
    if (aCase.WithThread && aCase.ToAllowBackground)
    {
      for (int aWait = 0; aWait < 4000 && aBig->myIsBvhPending.load(); ++aWait)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(aBig->myIsBvhPending.load());
    EXPECT_FALSE(aBig->GetBVHTree().IsNull());
    EXPECT_TRUE(aLittle->GetBVHTree().IsNull()) << "small meshes build on first use";
  }
}

TEST(CafShapePrs, SelectingOneOfThreePartsRestylesOnlyItsGroup)
{
  ThreeParts aScene;
  quorvane::handle<V3d_Viewer> aViewer = new V3d_Viewer(new Graphic3d_NullDriver());
  quorvane::handle<AIS_InteractiveContext> aCtx = new AIS_InteractiveContext(aViewer);
  aCtx->SetDefaultDrawer(aScene.Default);
  aCtx->SetHighlightStyle(Prs3d_TypeOfHighlight_Selected, new VelkHighlightStyle(aScene.Default, false));
  aScene.Prs->SetDisplayMode(3);
  aCtx->Display(aScene.Prs, 3, -1, Standard_False);
  ASSERT_TRUE(aCtx->MainPrsMgr()->HasPresentation(aScene.Prs, 3));
  ASSERT_EQ(2, aScene.Prs->CustomAspectsMap().Extent());

  const Quantity_Color aRed(Quantity_NOC_RED), aBlue(Quantity_NOC_BLUE);
  const auto colorsOf = [&]() {
    int aNbRed = 0, aNbBlue = 0, aNbTinted = 0;
    for (AIS_DataMapOfShapeDrawer::Iterator anIter(aScene.Prs->CustomAspectsMap()); anIter.More(); anIter.Next())
    {
      const Quantity_Color& aColor = anIter.Value()->ShadingAspect()->Aspect()->InteriorColor();
      aNbRed += aColor.IsEqual(aRed) ? 1 : 0;
      aNbBlue += aColor.IsEqual(aBlue) ? 1 : 0;
      aNbTinted += aColor.IsEqual(CafShapeDrawer::SelectionTint(aRed)) ? 1 : 0;
    }
    return std::vector<int>{aNbRed, aNbBlue, aNbTinted};
  };

  // one red part of two: it moves to a tinted group of its own, the others keep their looks
  aScene.Owners[0]->SetSelected(Standard_True);
  aScene.Prs->HilightSelected(aCtx->MainPrsMgr(), SelectMgr_SequenceOfOwner());
  EXPECT_EQ(3, aScene.Prs->CustomAspectsMap().Extent());
  EXPECT_EQ((std::vector<int>{1, 1, 1}), colorsOf());
  EXPECT_TRUE(aScene.Owners[0]->IsDrawnSelected());
  EXPECT_EQ(3 * 18, statsOf(aCtx->MainPrsMgr()->Presentation(aScene.Prs, 3)).NbTriIndices);

  // all selected: only the aspects change, the arrays stay
  const quorvane::handle<Prs3d_Presentation> aPrs = aCtx->MainPrsMgr()->Presentation(aScene.Prs, 3);
  const quorvane::handle<Graphic3d_Group> aFirstGroup = aPrs->Groups().First();
  aScene.Owners[1]->SetSelected(Standard_True);
  aScene.Owners[2]->SetSelected(Standard_True);
  aScene.Prs->HilightSelected(aCtx->MainPrsMgr(), SelectMgr_SequenceOfOwner());
  EXPECT_EQ(aFirstGroup, aPrs->Groups().First());
  const std::vector<int> anAll = colorsOf();
  EXPECT_EQ(0, anAll[0]);
  EXPECT_EQ(2, anAll[2]);

  aScene.Prs->ClearSelected();
  for (AIS_DataMapOfShapeDrawer::Iterator anIter(aScene.Prs->CustomAspectsMap()); anIter.More(); anIter.Next())
    EXPECT_FALSE(quorvane::handle<CafShapeDrawer>::DownCast(anIter.Value())->IsSelected());
}

TEST(CafShapePrs, HiddenNodesAreNotPickable)
{
  ThreeParts aScene;
  quorvane::handle<V3d_Viewer> aViewer = new V3d_Viewer(new Graphic3d_NullDriver());
  quorvane::handle<AIS_InteractiveContext> aCtx = new AIS_InteractiveContext(aViewer);
  aCtx->SetDefaultDrawer(aScene.Default);
  quorvane::handle<TestPrs> aPrs = aScene.Prs;
  // the global selection mode of the scene is 0: one empty sensitive per owner
  aCtx->Display(aPrs, 3, 0, Standard_False);
  ASSERT_TRUE(aPrs->HasSelection(0));
  aScene.Owners[2]->Label()->Style.SetVisibility(Standard_False);
  aPrs->UpdateEntitySelectability();
  int aNbActive = 0, aNbInactive = 0;
  for (NCollection_Vector<quorvane::handle<SelectMgr_SensitiveEntity>>::Iterator anIter(aPrs->Selection(0)->Entities()); anIter.More(); anIter.Next())
  {
    const bool isHiddenOwner = anIter.Value()->BaseSensitive()->OwnerId() == aScene.Owners[2];
    EXPECT_EQ(!isHiddenOwner, bool(anIter.Value()->IsActiveForSelection()));
    (anIter.Value()->IsActiveForSelection() ? aNbActive : aNbInactive) += 1;
  }
  EXPECT_EQ(2, aNbActive);
  EXPECT_EQ(1, aNbInactive);
  aScene.Owners[2]->Label()->Style.SetVisibility(Standard_True);
  aPrs->UpdateEntitySelectability();
  EXPECT_TRUE(aPrs->Selection(0)->Entities().Value(2)->IsActiveForSelection());
}
