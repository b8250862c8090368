#include "PresentationTestTools.h"

#include <CafShapePrs.h>
#include <VelkContext.h>
#include <VelkHighlightStyle.h>

#include <Aspect_NeutralWindow.hxx>
#include <Graphic3d_Buffer.hxx>
#include <Graphic3d_Camera.hxx>
#include <Graphic3d_Group.hxx>
#include <Graphic3d_NullDriver.hxx>
#include <Prs3d_Presentation.hxx>
#include <TDF_Data.hxx>
#include <TDataStd_Name.hxx>
#include <V3d_View.hxx>

#include <gtest/gtest.h>

using namespace PresentationTestTools;

namespace
{
  struct Drawn
  {
    int NbTriIndices = 0;
    int NbSegArrays = 0;
    std::vector<TCollection_AsciiString> Texts;
  };

  Drawn drawnIn(const quorvane::handle<Prs3d_Presentation>& theStruct)
  {
    Drawn aDrawn;
    if (theStruct.IsNull())
      return aDrawn;
    for (Graphic3d_SequenceOfGroup::Iterator aGroupIter(theStruct->Groups()); aGroupIter.More(); aGroupIter.Next())
    {
      for (Graphic3d_Group::SequenceOfElements::Iterator anIter(aGroupIter.Value()->Elements()); anIter.More(); anIter.Next())
      {
        const Graphic3d_Group::Element& anElem = anIter.Value();
        if (anElem.Kind == Graphic3d_Group::ElementKind_Text)
          aDrawn.Texts.push_back(anElem.Text->Text());
        if (anElem.Kind != Graphic3d_Group::ElementKind_Array)
          continue;
        if (anElem.ArrayType == Graphic3d_TOPA_TRIANGLES)
          aDrawn.NbTriIndices += anElem.Indices.IsNull() ? anElem.Attributes->NbElements : anElem.Indices->NbElements;
        else if (anElem.ArrayType == Graphic3d_TOPA_SEGMENTS)
          ++aDrawn.NbSegArrays;
      }
    }
    return aDrawn;
  }

  //! Unit cubes side by side along X in a context with a view looking down -Z.
  struct HoverScene
  {
    quorvane::handle<V3d_Viewer> Viewer = new V3d_Viewer(new Graphic3d_NullDriver());
    quorvane::handle<V3d_View> View;
    quorvane::handle<VelkContext> Ctx;
    quorvane::handle<VelkHighlightStyle> HiStyle;
    quorvane::handle<TDF_Data> Data = new TDF_Data();
    std::vector<quorvane::handle<CafShapeOwner>> Owners;

    explicit HoverScene(int theNbOwners)
    {
      View = Viewer->CreateView();
      View->SetWindow(new Aspect_NeutralWindow(400, 300));
      const quorvane::handle<Graphic3d_Camera>& aCam = View->Camera();
      aCam->SetProjectionType(Graphic3d_Camera::Projection_Orthographic);
      aCam->SetEye(gp_Pnt(2.0, 0.5, 50.0));
      aCam->SetCenter(gp_Pnt(2.0, 0.5, 0.0));
      aCam->SetUp(gp_Dir(0.0, 1.0, 0.0));
      aCam->SetScale(10.0);
      aCam->SetZRange(1.0, 100.0);
      Ctx = new VelkContext(Viewer);
      HiStyle = new VelkHighlightStyle(quorvane::handle<VelkDefaultStyle>::DownCast(Ctx->DefaultDrawer()), true);
      Ctx->SetHighlightStyle(Prs3d_TypeOfHighlight_Dynamic, HiStyle);
      Ctx->SetCafSelMode(CafShapePrs::CafSelMode_Precise);
      Ctx->SetMaxTrisInPart(5000);
      Ctx->SetMaxTrisInGroup(5000);
      for (int anIndex = 0; anIndex < theNbOwners; ++anIndex)
      {
        quorvane::handle<CafLabel> aLabel = new CafLabel();
        aLabel->DataSource = VelkPrsDataSource_Mesh;
        aLabel->Id = new TCollection_HAsciiString(TCollection_AsciiString("0:1:1:") + (anIndex + 1) + ".");
        aLabel->Label = Data->Root().FindChild(anIndex + 1, true);
        TDataStd_Name::Set(aLabel->Label, TCollection_ExtendedString(TCollection_AsciiString("Part ") + (anIndex + 1)));
        gp_Trsf aTrsf;
        aTrsf.SetTranslation(gp_Vec(2.0 * anIndex, 0.0, 0.0));
        aLabel->Location = TopLoc_Location(aTrsf);
        Owners.push_back(new CafShapeOwner(aLabel, makeFace(makeClosedCube()), 6));
        Ctx->EntityDisplay(Owners.back());
      }
      Ctx->PendingUpdatePerform();
    }

    quorvane::handle<CafShapePrs> Prs() const { return quorvane::handle<CafShapePrs>::DownCast(Owners.front()->Selectable()); }

    //! Moves the mouse over the centre of the top of cube theIndex.
    AIS_StatusOfDetection hover(int theIndex)
    {
      const gp_Pnt aNdc = View->Camera()->Project(gp_Pnt(2.0 * theIndex + 0.5, 0.5, 1.0));
      return Ctx->MoveTo(int((aNdc.X() + 1.0) * 200.0), int((1.0 - aNdc.Y()) * 150.0), View, false);
    }
  };
} // namespace

TEST(CafShapeOwner, HoverDrawsOnlyTheDetectedOwnerOfAGroup)
{
  struct Case
  {
    const char* Name;
    int Mode;
    int NbTriIndices; // one cube: 12 triangles
    bool HasLines;
  };
  const Case THE_CASES[] = {
    {"smooth", 3, 36, false},
    {"hollow mesh draws shaded triangles", 1, 36, false},
    {"mesh edges draw only edges", 5, 0, true},
    {"wireframe", 0, 0, true},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    HoverScene aScene(3);
    ASSERT_EQ(aScene.Prs()->Owners().Length(), 3);
    aScene.HiStyle->SetDisplayMode(aCase.Mode);
    ASSERT_NE(aScene.hover(1), AIS_SOD_Nothing);
    ASSERT_EQ(aScene.Ctx->DetectedOwner(), aScene.Owners[1]);
    const Drawn aDrawn = drawnIn(aScene.Prs()->GetHilightPresentation(quorvane::handle<PrsMgr_PresentationManager>()));
    EXPECT_EQ(aDrawn.NbTriIndices, aCase.NbTriIndices);
    EXPECT_EQ(aDrawn.NbSegArrays > 0, aCase.HasLines);
    EXPECT_TRUE(aDrawn.Texts.empty());
  }
}

TEST(CafShapeOwner, HoverOfALonePresentationColoursItWhole)
{
  HoverScene aScene(1);
  ASSERT_NE(aScene.hover(0), AIS_SOD_Nothing);
  // no structure of its own: the manager highlights the presentation
  const quorvane::handle<Prs3d_Presentation>& aStruct =
    aScene.Prs()->GetHilightPresentation(quorvane::handle<PrsMgr_PresentationManager>());
  EXPECT_TRUE(aStruct.IsNull() || aStruct->NumberOfGroups() == 0);
}

TEST(CafShapeOwner, HoverTooltips)
{
  struct Case
  {
    const char* Name;
    bool ToShowName;
    bool ToShowInfo;
    int NbOwners;
    std::vector<std::string> Texts;
  };
  const Case THE_CASES[] = {
    {"name", true, false, 1, {"Part 1"}},
    {"diagnostics", false, true, 2, {"Part 1\nLabel: 0:1:1:1.\nGroup Id: #\nParts in Group: 2"}},
    {"both", true, true, 2, {"\n\nLabel: 0:1:1:1.\nGroup Id: #\nParts in Group: 2\n\n", "Part 1"}},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    HoverScene aScene(aCase.NbOwners);
    aScene.HiStyle->SetShowPartName(aCase.ToShowName);
    aScene.HiStyle->SetShowInfoLabel(aCase.ToShowInfo);
    ASSERT_NE(aScene.hover(0), AIS_SOD_Nothing);
    const Drawn aDrawn = drawnIn(aScene.Prs()->GetHilightPresentation(quorvane::handle<PrsMgr_PresentationManager>()));
    ASSERT_EQ(aDrawn.Texts.size(), aCase.Texts.size());
    for (size_t anIndex = 0; anIndex < aDrawn.Texts.size(); ++anIndex)
    {
      std::string anExpected = aCase.Texts[anIndex];
      const size_t aHash = anExpected.find('#');
      if (aHash != std::string::npos)
        anExpected.replace(aHash, 1, std::to_string(aScene.Prs()->Id()));
      EXPECT_EQ(std::string(aDrawn.Texts[anIndex].ToCString()), anExpected);
    }
    // the picked point lies left of the view's centre and low: text to its right, above it
    const quorvane::handle<Prs3d_TextAspect>& anAspect =
      aCase.ToShowName ? aScene.HiStyle->TextAspect() : aScene.HiStyle->InfoTextAspect();
    EXPECT_EQ(anAspect->HorizontalJustification(), Graphic3d_HTA_LEFT);
    EXPECT_EQ(anAspect->VerticalJustification(), Graphic3d_VTA_BOTTOM);
  }
}

TEST(CafShapeOwner, SelectionHighlightIsDeferredToThePendingPass)
{
  HoverScene aScene(2);
  const quorvane::handle<CafShapePrs> aPrs = aScene.Prs();
  aScene.Owners[0]->HilightWithColor(aScene.Ctx->MainPrsMgr(), aScene.Ctx->SelectionStyle(), 0);
  EXPECT_EQ(aScene.Ctx->PendingUpdateFlags(aPrs), VelkUpdateFlags_Highlight);
  aScene.Ctx->PendingUpdatePerform();
  aScene.Owners[0]->Unhilight(aScene.Ctx->MainPrsMgr(), 0);
  EXPECT_EQ(aScene.Ctx->PendingUpdateFlags(aPrs), VelkUpdateFlags_Highlight);

  // an owner outside any presentation is reported and changes nothing
  const quorvane::handle<CafShapeOwner> aLoose = new CafShapeOwner(new CafLabel(), makeFace(makeClosedCube()), 6);
  aLoose->HilightWithColor(aScene.Ctx->MainPrsMgr(), aScene.Ctx->SelectionStyle(), 0);
  EXPECT_FALSE(aLoose->IsHilighted(aScene.Ctx->MainPrsMgr(), 0));
  EXPECT_EQ(aScene.Ctx->NbPendingUpdates(), 1);
}

TEST(CafShapePrs, WireframeSelectionLeavesTheColoursAlone)
{
  HoverScene aScene(3);
  quorvane::handle<VelkHighlightStyle> aSelStyle =
    new VelkHighlightStyle(quorvane::handle<VelkDefaultStyle>::DownCast(aScene.Ctx->DefaultDrawer()), false);
  aSelStyle->SetDisplayMode(0); // "Wireframe"
  aScene.Ctx->SetHighlightStyle(Prs3d_TypeOfHighlight_Selected, aSelStyle);
  aScene.Ctx->SetDisplayMode(3, false);
  const quorvane::handle<CafShapePrs> aPrs = aScene.Prs();
  const int aNbDrawers = aPrs->CustomAspectsMap().Extent();

  ASSERT_NE(aScene.hover(1), AIS_SOD_Nothing);
  aScene.Ctx->SelectDetected();
  aScene.Ctx->PendingUpdatePerform();
  const quorvane::handle<Prs3d_Presentation>& aSelPrs = aPrs->GetSelectPresentation(quorvane::handle<PrsMgr_PresentationManager>());
  ASSERT_FALSE(aSelPrs.IsNull());
  const Drawn aDrawn = drawnIn(aSelPrs);
  EXPECT_EQ(aDrawn.NbTriIndices, 0);
  EXPECT_GT(aDrawn.NbSegArrays, 0);
  EXPECT_TRUE(aSelPrs->IsDisplayed());
  // the presentation itself is not restyled
  EXPECT_EQ(aPrs->CustomAspectsMap().Extent(), aNbDrawers);
  for (AIS_DataMapOfShapeDrawer::Iterator anIter(aPrs->CustomAspectsMap()); anIter.More(); anIter.Next())
    EXPECT_FALSE(quorvane::handle<CafShapeDrawer>::DownCast(anIter.Value())->IsSelected());

  aScene.Ctx->ClearSelected(false);
  aScene.Ctx->PendingUpdatePerform();
  EXPECT_FALSE(aSelPrs->IsDisplayed());
}
